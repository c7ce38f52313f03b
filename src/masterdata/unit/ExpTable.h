#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/RecordFields.h"

// Experience thresholds: entry i is the total experience at which level i + 1 is reached.
struct ExpTable {
  std::vector<uint32_t> table;

  // 4294967295 past the last level; level 0 reads as level 1, a negative level as past the end.
  uint32_t operator[](int level) const;
  int64_t GetNowExp(int nowLevel, int64_t totalExp) const { return GetDifferenceExp(nowLevel, totalExp); }
  int64_t GetDifferenceExp(int targetLevel, int64_t totalExp) const;
  int64_t GetNextExp(int nowLevel, int64_t totalExp) const;
  int64_t GetFromCurrentExp(int nowLevel, int64_t totalExp) const;
  int64_t GetToNextExp(int nowLevel) const;
  bool IsMaxLevel(int nowLevel) const { return nowLevel >= static_cast<int>(table.size()); }
  int GetNextExpRate(int nowLevel, int64_t totalExp) const;
  int GetLevel(uint32_t totalExp) const { return FindLevelByExp(totalExp); }
  int FindLevelByExp(uint32_t exp) const;

  // The rate rule shared with the other experience tables: b = 0 gives 1.
  static int NextExpRate(int64_t a, int64_t b, int64_t totalExp);
};
ENGINE_JSON_FIELDS(ExpTable, table)
