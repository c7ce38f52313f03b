#pragma once

#include <utility>

#include "battle/units/buffs/BuffBase.h"
#include "engine/core/Object.h"
#include "masterdata/battle/eDamageCalcType.h"

// Passes a share of the holder's damage of one kind to a linked unit.
class BuffDamageTakeOver : public BuffBase {
 public:
  struct Data {
    // The unit that takes the damage over.
    engine::Ref<BattleObject> m_parent;
    // Percent of the damage passed.
    int m_ratio = 0;
    eDamageCalcType m_type = eDamageCalcType::None;
  };

  BuffDamageTakeOver(Data data, int terminal) : BuffBase(eBuffType::None, terminal), m_data(std::move(data)) {}

  void BuffAction(BattleObject* target, BuffParamData& param) override;
  const Data& TakeOverData() const { return m_data; }

 private:
  Data m_data;
};
