#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/units/buffs/BuffCharacterStatusSubParam.h"

// A status buff with a value and sub-parameter that also carries parameter buffs, recorded
// together with it.
class BuffCharacterStatusWithParam : public BuffCharacterStatusSubParam {
 public:
  BuffCharacterStatusWithParam(eBuffType buffType, int value, int terminal, Data entry,
                               std::optional<BattleObjectIdentifier> ownerIdentifier,
                               std::vector<std::shared_ptr<BuffBase>> paramBuffs);

  int BuffValue() const override { return m_value; }
  void BuffAction(BattleObject* target, BuffParamData& param) override;
  const std::vector<std::shared_ptr<BuffBase>>& ParamBuffs() const { return m_paramBuffs; }

 private:
  int m_value;
  std::vector<std::shared_ptr<BuffBase>> m_paramBuffs;
};
