/*
 * Supplies an equipment icon's rarity and its owned count, which is 0 without a record or an
 * equipment manager.
 */
#include "ui/icons/data/cIconKeysDataEquip.h"

#include "account/possessions/EquipmentManager.h"
#include "ui/icons/data/cItemIconFacts.h"

Rarity cIconKeysDataEquip::GetRarity() const { return cItemIconFacts::GearRarity(RarityId()); }

std::int64_t cIconKeysDataEquip::GetPossNum() const {
  const auto& equipment = EquipmentManager::Instance();
  if (EquipData == nullptr || equipment == nullptr) return 0;
  return equipment->GetPossessCount(EquipData->Id());
}
