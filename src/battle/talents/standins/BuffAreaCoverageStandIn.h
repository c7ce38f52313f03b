#pragma once

// STAND-IN for what an area buff covers, until the buff areas are built (the manager's area is a
// stand-in that covers every object): the talent layer wraps the buff it lays as an area buff in
// this buff, which passes its effect on only to the objects the area covers (its centre, the
// centre's range or special range, its activation condition) and stops for good once a centre
// that the buff is to end with is lost. The buff-area issue replaces this file; the actions then
// hand these settings to the area itself.

#include <memory>

#include "battle/talents/definitions/TalentDefine.h"
#include "battle/units/buffs/BuffBase.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/Object.h"

class InvokingCondition;

class TalentAreaBuffStandIn : public BuffBase {
 public:
  TalentAreaBuffStandIn(eBuffType buffType, int terminal, std::shared_ptr<BuffBase> buff,
                        std::shared_ptr<InvokingCondition> activateCondition, TalentDefine::Range rangeType,
                        bool isSpecialRange, std::shared_ptr<const CharacterDataBase> targetData,
                        BattleObject* centerObject);

  CharacterStatus::Type StatusType() const override { return m_buff->StatusType(); }
  int BuffValue() const override { return m_buff->BuffValue(); }
  void BuffAction(BattleObject* target, BuffParamData& param) override;

  bool CheckTarget(BattleObject* target);
  const std::shared_ptr<BuffBase>& Buff() const { return m_buff; }
  const std::shared_ptr<InvokingCondition>& ActivateCondition() const { return m_activateCondition; }
  TalentDefine::Range RangeType() const { return m_rangeType; }
  bool IsSpecialRange() const { return m_isSpecialRange; }
  const std::shared_ptr<const CharacterDataBase>& TargetCharacterData() const { return m_targetCharacterData; }
  BattleObject* CenterObject() const { return m_centerObject.get(); }

 private:
  std::shared_ptr<BuffBase> m_buff;
  std::shared_ptr<InvokingCondition> m_activateCondition;
  TalentDefine::Range m_rangeType;
  bool m_isSpecialRange;
  std::shared_ptr<const CharacterDataBase> m_targetCharacterData;
  engine::Ref<BattleObject> m_centerObject;
  bool m_hasCenter;
  bool m_isCenterLost = false;
};
