/*
 * Counts how often an ability id is attached across all owned units, and looks up its possessed
 * count, where an id without an entry gives 0.
 */
#include "account/units/AbilityDataBase.h"

#include <algorithm>

#include "account/mirror/UserData.h"

int64_t AbilityDataBase::GetUseCount(int abilityId) const {
  int64_t count = 0;
  // A unit carrying the id in two slots adds 2.
  for (const auto& unit : UserData::Instance()->GetAllPossUnitData())
    count += std::count(unit->AttachAbilityIds.begin(), unit->AttachAbilityIds.end(), abilityId);
  return count;
}

int64_t AbilityDataBase::GetPossessCount(int abilityId) const {
  const auto it = m_possessCounts.find(abilityId);
  return it == m_possessCounts.end() ? 0 : it->second;
}
