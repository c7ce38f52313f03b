/*
 * Finds the shared equipment values by category and rarity with a linear scan, then reads a single
 * column from the row found. The value getters go through one private helper, so they treat a
 * missing row alike.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// Common values of an equipment category and rarity.
struct cEquipmentCommon {
  int id = 0;
  int category = 0;
  int rarity = 0;
  int maxLevel = 0;
  int smeltingCount = 0;
  int smeltingGold = 0;
  int exp = 0;
  // An existing row left at this default reads as -1, while a missing row reads as 0, so GetSale
  // can tell the two apart.
  int sale = -1;
  int resource = 0;
};
ENGINE_JSON_FIELDS(cEquipmentCommon, id, category, rarity, maxLevel, smeltingCount, smeltingGold, exp, sale, resource)

// Not in the catalogue; the value readers answer 0 without a row.
struct cEquipmentCommonTable {
  static constexpr std::string_view kSerializedType = "cEquipmentCommonTable";
  std::vector<cEquipmentCommon> table;

  const cEquipmentCommon* GetCommonData(int category, int rarity) const {
    // If a pair is repeated, the earliest row wins. The pointer refers into table and is invalid
    // once the vector reallocates.
    return cTableLookup::First(table,
                               [&](const cEquipmentCommon& r) { return r.category == category && r.rarity == rarity; });
  }
  int GetSmeltingGold(int category, int rarity) const { return Field(category, rarity, &cEquipmentCommon::smeltingGold); }
  int GetSmeltingCount(int category, int rarity) const { return Field(category, rarity, &cEquipmentCommon::smeltingCount); }
  int GetExp(int category, int rarity) const { return Field(category, rarity, &cEquipmentCommon::exp); }
  int GetSale(int category, int rarity) const { return Field(category, rarity, &cEquipmentCommon::sale); }
  int GetMaxLevel(int category, int rarity) const { return Field(category, rarity, &cEquipmentCommon::maxLevel); }

 private:
  // The member pointer picks the column, so a new getter needs only to name its field.
  int Field(int category, int rarity, int cEquipmentCommon::*field) const {
    const auto* row = GetCommonData(category, rarity);
    return row != nullptr ? row->*field : 0;
  }
};
ENGINE_JSON_FIELDS(cEquipmentCommonTable, table)
