#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

// Entry i of expTable is the total experience at which level i + 1 is reached.
struct cEquipmentCostExp {
  int rarity = 0;
  std::vector<int64_t> expTable = std::vector<int64_t>(10, 0);
};
ENGINE_JSON_FIELDS(cEquipmentCostExp, rarity, expTable)

// "equipment_cost_exp_table.asset"
struct cEquipmentCostExpTable {
  static constexpr std::string_view kSerializedType = "cEquipmentCostExpTable";
  std::vector<cEquipmentCostExp> table;

  const cEquipmentCostExp* GetData(int rarity) const;
  // The number of leading thresholds met; 0 without a row or when the first is not met.
  int GetLevel(int rarity, int64_t totalExp) const;
  // Experience from totalExp to the threshold of targetLevel; 0 at that level, without a row, or
  // for a level outside the table.
  int64_t GetDifferenceExp(int key, int targetLevel, int64_t totalExp) const;
  int64_t GetNextExp(int key, int nowLevel, int64_t totalExp) const;
  int GetNextExpRate(int key, int nowLevel, int64_t totalExp) const;
};
ENGINE_JSON_FIELDS(cEquipmentCostExpTable, table)
