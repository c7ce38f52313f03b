#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "masterdata/unit/RarityTable.h"

class cItemData;

// What the item-like keys read alike: gear rarity rows, their item image paths, and the names
// and counts of a held item record (missing record: empty texts and 0).
class cItemIconFacts {
 public:
  // Rows of the factory's gear rarity table; the default row without a table.
  static Rarity GearRarity(int rarityId);
  static Rarity GearRarity(std::string_view rarityName);

  static std::string ItemName(const cItemData* item);
  static int ItemRarityId(const cItemData* item);
  static std::string ItemText(const cItemData* item);
  static std::int64_t ItemPossNum(const cItemData* item);
  static std::int64_t ItemMaxPossNum(const cItemData* item);
};
