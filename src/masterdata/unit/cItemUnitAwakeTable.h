#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

class cShopData;

// The awakening item of a rarity and class category, with the shop row that sells it.
struct cItemUnitAwake {
  int id = 0;
  int rarityId = 0;
  int job_category = -1;
  int shop_id = -1;

  // The shop row of shop_id from the cached shop table; none without the table or the row.
  const cShopData* GetShopData() const;
};
ENGINE_JSON_FIELDS(cItemUnitAwake, id, rarityId, job_category, shop_id)

// "unit_awake_item.asset"
struct cItemUnitAwakeTable {
  static constexpr std::string_view kSerializedType = "cItemUnitAwakeTable";
  std::vector<cItemUnitAwake> table;

  const cItemUnitAwake* GetData(int rarityId, int jobCategory) const {
    return cTableLookup::First(
        table, [&](const cItemUnitAwake& r) { return r.rarityId == rarityId && r.job_category == jobCategory; });
  }
};
ENGINE_JSON_FIELDS(cItemUnitAwakeTable, table)
