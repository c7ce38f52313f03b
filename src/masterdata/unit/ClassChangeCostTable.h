#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// What the times-th class change of a rarity costs: an amount of one resource.
struct ClassChangeCost {
  int rarity = 0;
  int times = 0;
  int cost_num = 0;
  std::string cost_resource;
};
ENGINE_JSON_FIELDS(ClassChangeCost, rarity, times, cost_num, cost_resource)

// "unit_upgrade_cost.asset"
struct ClassChangeCostTable {
  static constexpr std::string_view kSerializedType = "ClassChangeCostTable";
  std::vector<ClassChangeCost> table;

  const ClassChangeCost* GetData(int rarityId, int times) const {
    return cTableLookup::First(table, [&](const ClassChangeCost& r) { return r.rarity == rarityId && r.times == times; });
  }
};
ENGINE_JSON_FIELDS(ClassChangeCostTable, table)
