/*
 * Runs a status buff and the parameter buffs it carries as one action on the same target and
 * ledger.
 */
#include "battle/units/buffs/BuffCharacterStatusWithParam.h"

#include <utility>

BuffCharacterStatusWithParam::BuffCharacterStatusWithParam(eBuffType buffType, int value, int terminal, Data entry,
                                                           std::optional<BattleObjectIdentifier> ownerIdentifier,
                                                           std::vector<std::shared_ptr<BuffBase>> paramBuffs)
    : BuffCharacterStatusSubParam(buffType, terminal, std::move(entry)),
      m_value(value),
      m_paramBuffs(std::move(paramBuffs)) {
  SetOwnerIdentifier(ownerIdentifier);
}

void BuffCharacterStatusWithParam::BuffAction(BattleObject* target, BuffParamData& param) {
  BuffCharacterStatusSubParam::BuffAction(target, param);
  // The carried buffs' own end times and priorities are not consulted here: they act whenever this
  // buff does, in vector order.
  for (const auto& buff : m_paramBuffs) {
    if (buff != nullptr) buff->BuffAction(target, param);
  }
}
