#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pav::api {

// A wide count sent in a 32-bit field: values outside the int32 range stop at its ends instead of
// wrapping into a different (possibly negative) amount.
constexpr std::int32_t ClampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace pav::api
