#pragma once

#include "account/battle/BuffParamData.h"
#include "account/battle/IBuffOwner.h"
#include "battle/units/buffs/BuffBase.h"
#include "engine/core/Object.h"

class Character;

// A change of one parameter, recorded in the holder's ledger in every pass it lasts.
class BuffParam : public BuffBase {
 public:
  // owner: the character that laid the buff, read for values that refer to it; none when the
  // maker is no character.
  BuffParam(eBuffType buffType, const BuffParamData::Params& params, int terminal, Character* owner,
            CharacterStatus::Type statusType);

  CharacterStatus::Type StatusType() const override { return m_statusType; }
  int BuffValue() const override { return m_params.Param; }
  void BuffAction(BattleObject* target, BuffParamData& param) override;
  Fill FillKind() const override;

  const BuffParamData::Params& Params() const { return m_params; }
  Character* Owner() const;

 private:
  // The owner as the ledger reads a giver; answers nothing once the owner is gone.
  class OwnerView : public IBuffOwner {
   public:
    explicit OwnerView(engine::Ref<Character> owner) : m_owner(owner) {}
    Character* Get() const;
    const CharacterDataBase* Data() const override;
    int CurrentLife() const override;
    int CurrentPower() const override;
    int CurrentDefense() const override;
    int LifePercent() const override;

   private:
    engine::Ref<Character> m_owner;
  };

  // The kind and the value next to the base part: the state hash reads them of every buff.
  CharacterStatus::Type m_statusType;
  BuffParamData::Params m_params;
  OwnerView m_owner;
};
