#pragma once

#include "battle/units/buffs/BuffBase.h"

// Every hit on the holder deals this damage; of several, the smallest holds.
class BuffFixedDamage : public BuffBase {
 public:
  BuffFixedDamage(int fixedDamage, int terminal) : BuffBase(eBuffType::None, terminal), m_fixedDamage(fixedDamage) {}

  void BuffAction(BattleObject* target, BuffParamData& param) override {
    (void)target;
    param.SetFixedDamage(m_fixedDamage);
  }
  Fill FillKind() const override { return Fill::Own; }
  int FixedDamage() const { return m_fixedDamage; }

 private:
  int m_fixedDamage;
};
