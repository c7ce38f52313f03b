/*
 * Builds the icon path of a sub-skill from the cached rarity table and finds ability rows by id.
 */
#include "masterdata/talents/cAbilityDataTable.h"

#include "engine/core/Debug.h"
#include "foundation/utils/cTableLookup.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/unit/RarityTable.h"

std::string cAbilityData::GetAbilityIconPath(int abilityRarity) {
  using pav::database::DataBaseManager;
  std::string idName;
  const auto manager = DataBaseManager::Instance();
  const auto rarities =
      manager != nullptr ? manager->LoadFromCache<RarityTable>(DataBaseManager::FILE_NAME_WALLET_RARITY) : nullptr;
  if (rarities != nullptr) {
    idName = (*rarities)[abilityRarity].idName;
  } else {
    // Only logged, not fatal: the code goes on with an empty idName and returns
    // "Icon/Attachable/sub_skill_.png".
    engine::Debug::LogError("gear rarity table is not loaded; sub-skill icon of rarity " + std::to_string(abilityRarity) +
                            " has no rarity name");
  }
  return "Icon/Attachable/sub_skill_" + idName + ".png";
}

// The result points into `table`, so it must not be kept beyond a change to the vector.
const cAbilityData* cAbilityDataTable::GetData(int abilityId) const {
  return cTableLookup::First(table, [abilityId](const cAbilityData& r) { return r.id == abilityId; });
}
