#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// How many of a reward's kind the player holds and may hold, for the kinds that are no wallet
// (equipment, items, passes, units...), counted as their icons count them. The composition root
// binds the icon keys' counting.
class IPossessionCounts {
 public:
  static constexpr const char* kServiceName = "possession counts";

  struct Counts {
    // Units are held without a cap.
    bool IsUnit = false;
    int64_t Held = 0;
    int64_t Cap = 0;
  };

  virtual ~IPossessionCounts() = default;
  // None when the id names nothing the player can hold.
  virtual std::optional<Counts> CountsOf(std::string_view rid) const = 0;
};
