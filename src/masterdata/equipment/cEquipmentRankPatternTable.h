#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// The equipment slots of one rank of a pattern; an absent entry is a slot without equipment kind.
struct cEquipmentRankPattern {
  int id = 0;
  int rank = 0;
  std::vector<std::optional<std::string>> pattern = std::vector<std::optional<std::string>>(4);
};
ENGINE_JSON_FIELDS(cEquipmentRankPattern, id, rank, pattern)

// "equipment_pattern.asset"
struct cEquipmentRankPatternTable {
  static constexpr std::string_view kSerializedType = "cEquipmentRankPatternTable";
  std::vector<cEquipmentRankPattern> table;

  // Every rank row of the pattern index, in array order.
  std::vector<const cEquipmentRankPattern*> GetPatterns(int index) const {
    return cTableLookup::All(table, [index](const cEquipmentRankPattern& r) { return r.id == index; });
  }
};
ENGINE_JSON_FIELDS(cEquipmentRankPatternTable, table)
