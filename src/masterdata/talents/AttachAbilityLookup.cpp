/*
 * Finds an attach ability in the cached master table, answering none for id 0, a missing manager,
 * table or row.
 */
#include "masterdata/talents/AttachAbilityLookup.h"

#include "masterdata/DataBaseManager.h"

std::shared_ptr<const cAttachAbilityData> AttachAbilityLookup::Find(int abilityId) {
  using pav::database::DataBaseManager;
  if (abilityId == 0) return nullptr;
  const auto db = DataBaseManager::Instance();
  if (db == nullptr) return nullptr;
  const auto table = db->LoadFromCache<cAttachAbilityDataTable>(DataBaseManager::FILE_NAME_ABILITY_ATTACH_DATA);
  const cAttachAbilityData* row = table != nullptr ? table->GetData(abilityId) : nullptr;
  if (row == nullptr) return nullptr;
  // The aliasing constructor: the pointer aims at the row but shares ownership of the whole table,
  // so the row outlives a cache that drops the table.
  return std::shared_ptr<const cAttachAbilityData>(table, row);
}
