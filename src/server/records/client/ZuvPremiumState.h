#pragma once

// The platform premium-membership state as the account keeps it: the month's benefits, whether
// they were obtained, and whether their window was shown.

#include "server/records/client/ItemRecords.h"

#include <cstdint>
#include <vector>

class ZuvPremiumState {
 public:
  ZuvPremiumState() = default;
  // Keeps its own copy of the rewards.
  ZuvPremiumState(bool isObtained, std::int32_t year, std::int32_t month, std::vector<ServerData::ItemData> rewards)
      : IsObtained(isObtained), Year(year), Month(month), Rewards(std::move(rewards)) {}

  // Not yet shown, obtained, and some reward has a count above 0.
  bool ShouldOpenWindow() const {
    if (IsShown || !IsObtained) return false;
    for (const auto& reward : Rewards) {
      if (reward.count > 0) return true;
    }
    return false;
  }

  bool IsObtained = false;
  std::int32_t Year = 0;
  std::int32_t Month = 0;
  std::vector<ServerData::ItemData> Rewards;
  bool IsShown = false;
};
