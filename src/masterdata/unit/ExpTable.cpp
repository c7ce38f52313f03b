/*
 * Converts between levels and total experience using ascending thresholds, with level L at index L
 * - 1. Levels outside the table are handled differently by each query: the indexer answers a
 * maximum value, GetDifferenceExp clamps, and the two span queries answer 0.
 */
#include "masterdata/unit/ExpTable.h"

#include <algorithm>
#include <cmath>

uint32_t ExpTable::operator[](int level) const {
  const uint32_t l = std::max(1u, static_cast<uint32_t>(level));
  if (l > table.size()) return 4294967295u;
  return table[l - 1];
}

int64_t ExpTable::GetDifferenceExp(int targetLevel, int64_t totalExp) const {
  if (table.empty()) return 0;
  const int n = static_cast<int>(table.size());
  // The empty check must come first, because clamp needs 1 <= n. At the last level GetNextExp
  // therefore measures against the last threshold again.
  const int l = std::clamp(targetLevel, 1, n);
  return static_cast<int64_t>(table[static_cast<size_t>(l - 1)]) - totalExp;
}

int64_t ExpTable::GetNextExp(int nowLevel, int64_t totalExp) const {
  // Computed wide: the level after INT32_MAX stays past the end.
  const int64_t next = static_cast<int64_t>(nowLevel) + 1;
  return GetDifferenceExp(static_cast<int>(std::min<int64_t>(next, INT32_MAX)), totalExp);
}

int64_t ExpTable::GetFromCurrentExp(int nowLevel, int64_t totalExp) const {
  if (nowLevel < 1 || nowLevel > static_cast<int>(table.size())) return 0;  // outside the table
  return totalExp - static_cast<int64_t>(table[static_cast<size_t>(nowLevel - 1)]);
}

int64_t ExpTable::GetToNextExp(int nowLevel) const {
  if (nowLevel < 1 || nowLevel >= static_cast<int>(table.size())) return 0;
  return static_cast<int64_t>(table[static_cast<size_t>(nowLevel)]) -
         static_cast<int64_t>(table[static_cast<size_t>(nowLevel - 1)]);
}

int ExpTable::NextExpRate(int64_t a, int64_t b, int64_t totalExp) {
  if (b == 0) return 1;
  // totalExp + b is the next threshold and a the current one, so the divisor is the level's span.
  const float divisor = static_cast<float>(totalExp + b - a);
  const float x = (1.f - static_cast<float>(b) / divisor) * 100.f;
  if (!std::isfinite(x)) return 0;  // a zero divisor: no meaningful rate
  // The upper bound is the largest float below 2^31; INT32_MAX itself would round up and overflow
  // the cast.
  return static_cast<int>(std::clamp(x, -2147483648.f, 2147483520.f));
}

int ExpTable::GetNextExpRate(int nowLevel, int64_t totalExp) const {
  const int64_t a = GetDifferenceExp(nowLevel, 0);
  const int64_t b = GetNextExp(nowLevel, totalExp);
  return NextExpRate(a, b, totalExp);
}

int ExpTable::FindLevelByExp(uint32_t exp) const {
  const int n = static_cast<int>(table.size());
  if (n == 0) return 1;  // never in the data; level 1 is the harmless answer
  if (table[static_cast<size_t>(n - 1)] <= exp) return n;
  int high = n - 2;
  if (high < 1) return 1;
  int low = 0;
  do {
    const int d = high - low;
    // Rounding up keeps mid above low. With low 0 and high 1, rounding down would probe 0 forever.
    const int mid = low + d / 2 + d % 2;
    const uint32_t v = table[static_cast<size_t>(mid)];
    if (exp == v) return mid + 1;
    // Compared wide: a 32-bit difference would wrap for thresholds 2^31 apart.
    const int64_t diff = static_cast<int64_t>(exp) - static_cast<int64_t>(v);
    if (diff < 1) {
      high = mid - 1;
    } else {
      low = mid;
    }
  } while (high > low);
  return low + 1;
}
