#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// What a unit rank adds: levels above the rarity's maximum, and the events and forms it opens.
struct cUnitRankInfo {
  int rank = 0;
  int addMaxLevel = 0;
  std::vector<int> eventIndices;
  std::vector<int> formIndices;
};
ENGINE_JSON_FIELDS(cUnitRankInfo, rank, addMaxLevel, eventIndices, formIndices)

// "unit_rank_info_table.asset"
struct cUnitRankInfoTable {
  static constexpr std::string_view kSerializedType = "cUnitRankInfoTable";
  std::vector<cUnitRankInfo> table;

  // The row of the rank, or a default row (rank 0, adding nothing) when there is none.
  cUnitRankInfo GetData(int rank) const {
    const auto* row = cTableLookup::First(table, [rank](const cUnitRankInfo& r) { return r.rank == rank; });
    return row != nullptr ? *row : cUnitRankInfo{};
  }
};
ENGINE_JSON_FIELDS(cUnitRankInfoTable, table)
