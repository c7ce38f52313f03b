/*
 * Turns total experience into a level, the distance to another level and a progress rate, using
 * the threshold list of one rarity. The next-level methods build on GetDifferenceExp, which itself
 * asks GetLevel first.
 */
#include "masterdata/equipment/cEquipmentCostExpTable.h"

#include <limits>

#include "foundation/utils/cTableLookup.h"
#include "masterdata/unit/ExpTable.h"

const cEquipmentCostExp* cEquipmentCostExpTable::GetData(int rarity) const {
  return cTableLookup::First(table, [rarity](const cEquipmentCostExp& r) { return r.rarity == rarity; });
}

// Counting stops at the first unmet threshold, so the list must ascend. With 0, 100, 300 and a
// total of 120 the level is 2.
int cEquipmentCostExpTable::GetLevel(int rarity, int64_t totalExp) const {
  const auto* row = GetData(rarity);
  if (row == nullptr) return 0;
  const auto& e = row->expTable;
  int i = 0;
  // Thresholds are 32-bit values in the data.
  while (i < static_cast<int>(e.size()) && static_cast<int32_t>(e[static_cast<size_t>(i)]) <= totalExp) ++i;
  return i;
}

int64_t cEquipmentCostExpTable::GetDifferenceExp(int key, int targetLevel, int64_t totalExp) const {
  if (targetLevel == GetLevel(key, totalExp)) return 0;
  const auto* row = GetData(key);
  if (row == nullptr) return 0;
  if (targetLevel < 1 || static_cast<size_t>(targetLevel) > row->expTable.size()) return 0;
  int64_t out = 0;
  // Subtraction can overflow only when the signs differ, so the sign of totalExp tells which limit
  // to return.
  if (__builtin_sub_overflow(row->expTable[static_cast<size_t>(targetLevel - 1)], totalExp, &out)) {
    return totalExp < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return out;
}

int64_t cEquipmentCostExpTable::GetNextExp(int key, int nowLevel, int64_t totalExp) const {
  // Adding 1 to the largest int would overflow.
  if (nowLevel == std::numeric_limits<int>::max()) return 0;
  return GetDifferenceExp(key, nowLevel + 1, totalExp);
}

int cEquipmentCostExpTable::GetNextExpRate(int key, int nowLevel, int64_t totalExp) const {
  // Measured from 0, this is normally the threshold of nowLevel itself.
  const int64_t a = GetDifferenceExp(key, nowLevel, 0);
  const int64_t b = GetNextExp(key, nowLevel, totalExp);
  return ExpTable::NextExpRate(a, b, totalExp);
}
