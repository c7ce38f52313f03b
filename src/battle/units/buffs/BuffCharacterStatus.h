#pragma once

#include "battle/units/buffs/BuffBase.h"

// Sets a character's status flag in every pass it lasts, or makes the character immune to it.
class BuffCharacterStatus : public BuffBase {
 public:
  BuffCharacterStatus(eBuffType buffType, int terminal) : BuffBase(buffType, terminal) {}

  // None for an immunity.
  CharacterStatus::Type StatusType() const override;
  void BuffAction(BattleObject* target, BuffParamData& param) override;
};
