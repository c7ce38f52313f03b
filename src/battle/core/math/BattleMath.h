#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Float-to-int as the battle rules convert: toward zero, out-of-range values saturated and NaN 0,
// so no conversion is left to undefined behaviour. Single precision throughout: 2^31 is exact.
inline int BattleTruncToInt(float value) {
  if (std::isnan(value)) return 0;
  const float whole = std::trunc(value);
  if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (whole <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

// a x b / 100 in 64 bits, truncated toward zero and saturated into an int.
inline int BattlePercentOf(int value, int percent) {
  const int64_t wide = static_cast<int64_t>(value) * percent / 100;
  if (wide > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (wide < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(wide);
}
