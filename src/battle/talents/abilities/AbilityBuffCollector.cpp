/*
 * Applies an ability's parameter buffs to the ledger and then keeps them, so that the addresses
 * the ledger uses as keys stay in use by those same buffs until Clear.
 */
#include "battle/talents/abilities/AbilityBuffCollector.h"

#include "battle/talents/abilities/Ability.h"
#include "battle/units/buffs/BuffParam.h"

void AbilityBuffCollector::Add(const Ability& ability, TalentDefine::TriggerTiming timing, TalentDefine::RangeType rangeType,
                               const CharacterDataBase* ownerData, const CharacterDataBase* guestData) {
  for (auto& buff : ability.CreateParamBuff(timing, rangeType, ownerData, guestData)) {
    if (buff == nullptr) continue;
    buff->Action(nullptr, m_buffs);
    // Comes after Action, since the move leaves buff null.
    m_held.push_back(std::move(buff));
  }
}

void AbilityBuffCollector::Clear() {
  m_buffs = BuffParamData();
  m_held.clear();
}
