#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "account/units/talents/eAbilityType.h"
#include "foundation/core/Singleton.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"

// Ability rows by table and id, and the sub-skill counts that deck repair needs: how often a
// sub-skill is attached to the player's units in their own settings (from the account mirror),
// and how many unattached copies the player holds (fed by whoever keeps the sub-skill
// possessions).
class AbilityDataBase : public Singleton<AbilityDataBase> {
 public:
  // The row of that table and id from the table manager's cache (valid while the table stays
  // cached: copy it); none when either is missing.
  const cAbilityData* GetLoadData(eAbilityType abilityType, int index) const;
  // The normal ability rows of the possession abilities of a card, in table order; rows that
  // name a missing ability are skipped.
  std::vector<cAbilityData> EnumeratePossessionAbilityDataByCardId(int cardId) const;
  // The normal ability rows of the unit-level buffs that a class and rarity have reached at that
  // level, in table order; ids without a row are skipped.
  std::vector<cAbilityData> EnumerateUnitLvBuffAbilities(int classId, int rarityId, int level) const;
  // The sub-skill row; none for id 0 or a missing row (valid while the table stays cached).
  const cAttachAbilityData* GetAttachAbilityData(int attachAbilityId) const;
  // The row of the unique-weapon ability table; none when missing.
  const cAbilityData* GetUniqueWeaponAbilityData(int abilityId) const;
  int64_t GetUseCount(int abilityId) const;
  // 0 when none is recorded.
  int64_t GetPossessCount(int abilityId) const;
  void SetPossessCount(int abilityId, int64_t count) { m_possessCounts[abilityId] = count; }
  void ClearPossessCounts() { m_possessCounts.clear(); }

 private:
  std::unordered_map<int, int64_t> m_possessCounts;
};
