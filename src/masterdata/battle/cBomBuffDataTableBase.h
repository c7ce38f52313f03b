#pragma once

#include <type_traits>
#include <vector>

#include "masterdata/battle/cBomBuffBaseData.h"

// A table of bom buff thresholds, scanned in array order.
template <class TData>
struct cBomBuffDataTableBase {
  static_assert(std::is_base_of_v<cBomBuffBaseData, TData>, "rows of a bom buff table");

  std::vector<TData> table;

  const TData* Get(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }

  static bool IsActive(const TData& data, int refValue) {
    if (data.ability_id == 0) return false;
    if (refValue < data.active_min) return false;
    return data.active_max <= 0 || refValue <= data.active_max;
  }

  // The next threshold above the reference value: the first row whose active_min exceeds it.
  const TData* GetNextLevelData(int refValue) const {
    for (const auto& row : table) {
      if (row.active_min > refValue) return &row;
    }
    return nullptr;
  }

  // The highest index of an active row, or -1.
  int GetActiveTableIndex(int refValue) const {
    for (int i = static_cast<int>(table.size()) - 1; i >= 0; --i) {
      if (IsActive(table[static_cast<size_t>(i)], refValue)) return i;
    }
    return -1;
  }

  std::vector<int> EnumerateActiveAbilityIds(int refValue) const {
    std::vector<int> ids;
    for (const auto& row : table) {
      if (IsActive(row, refValue)) ids.push_back(row.ability_id);
    }
    return ids;
  }

  // The ability of the last active row, or 0.
  int GetLastActiveAbilityId(int refValue) const {
    const int index = GetActiveTableIndex(refValue);
    return index < 0 ? 0 : table[static_cast<size_t>(index)].ability_id;
  }
};
