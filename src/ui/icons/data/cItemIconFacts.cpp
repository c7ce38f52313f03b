/*
 * Gives item-like keys one null-tolerant way to read rarity rows, record fields and held counts.
 * Rarity comes from the shared factory, the held count from the wallet manager, and the rest from
 * the item record itself.
 */
#include "ui/icons/data/cItemIconFacts.h"

#include "account/possessions/cWalletData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"

Rarity cItemIconFacts::GearRarity(int rarityId) {
  const auto& factory = GameDataFactory::Instance();
  // The factory or its table may not be set yet; a default row lets callers go on building paths
  // without a check of their own.
  if (factory == nullptr || factory->GearRarityTable == nullptr) return Rarity{};
  return (*factory->GearRarityTable)[rarityId];
}

Rarity cItemIconFacts::GearRarity(std::string_view rarityName) {
  const auto& factory = GameDataFactory::Instance();
  if (factory == nullptr || factory->GearRarityTable == nullptr) return Rarity{};
  return (*factory->GearRarityTable)[rarityName];
}

std::string cItemIconFacts::ItemName(const cItemData* item) { return item != nullptr ? item->Name() : ""; }
int cItemIconFacts::ItemRarityId(const cItemData* item) { return item != nullptr ? item->Data.rarity : 0; }
std::string cItemIconFacts::ItemText(const cItemData* item) { return item != nullptr ? item->Text() : ""; }

// The record does not hold the count; it is looked up by item id at each call, so the result
// follows the wallet manager's present value.
std::int64_t cItemIconFacts::ItemPossNum(const cItemData* item) {
  const auto wallet = cWalletManager::Instance();
  if (item == nullptr || wallet == nullptr) return 0;
  return wallet->GetValue(item->Id());
}

std::int64_t cItemIconFacts::ItemMaxPossNum(const cItemData* item) { return item != nullptr ? item->MaxValue() : 0; }
