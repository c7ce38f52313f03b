/*
 * Holds the attack-target orderings read from JSON, each a list of criteria under a numeric id. A
 * lookup scans the rows and returns a pointer into the table, valid while the vector stays
 * unchanged.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/sort/eSortConfigType.h"

// One criterion of an attack-target ordering.
struct cSortConfig {
  eSortConfigType type = eSortConfigType::None;
  bool ascendingOrder = false;
};
ENGINE_JSON_FIELDS(cSortConfig, type, ascendingOrder)

// One ordering: its criteria, most significant first.
struct cSortConfigData {
  int id = 0;
  std::vector<cSortConfig> data;
};
ENGINE_JSON_FIELDS(cSortConfigData, id, data)

// "sort_config.asset".
struct cSortConfigTable {
  static constexpr std::string_view kSerializedType = "cSortConfigTable";

  std::vector<cSortConfigData> table;

  // The first row with the id wins; an unknown id gives nullptr.
  const cSortConfigData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cSortConfigTable, table)
