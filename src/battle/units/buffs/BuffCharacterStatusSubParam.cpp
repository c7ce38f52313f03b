/*
 * Gives a status buff an entry that can be matched by type and parameter, and hands it to the
 * target on every action.
 */
#include "battle/units/buffs/BuffCharacterStatusSubParam.h"

#include <utility>

#include "battle/units/objects/BattleObject.h"

bool BuffCharacterStatusSubParam::Data::IsCorrectSubParam(eBuffType type, int param) const {
  if (type != Type) return false;
  if (Predicate) return Predicate(*this, param);
  return param == SubParam;
}

BuffCharacterStatusSubParam::BuffCharacterStatusSubParam(eBuffType buffType, int terminal, Data entry)
    : BuffCharacterStatus(buffType, terminal), m_data(std::move(entry)) {
  // Set after the move, so a Parent passed in by the caller is overwritten.
  m_data.Parent = this;
}

void BuffCharacterStatusSubParam::BuffAction(BattleObject* target, BuffParamData& param) {
  BuffCharacterStatus::BuffAction(target, param);
  if (target != nullptr) target->AddStatusBuffSubParam(m_data);
}
