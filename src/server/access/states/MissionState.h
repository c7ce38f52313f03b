#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

enum class MissionStatus : int { InProgress = 0, Achieved = 1, Received = 2 };

// A mission's state; only missions with a master row get one.
struct MissionItemState {
  std::int32_t missionId = 0;
  MissionStatus Status = MissionStatus::InProgress;
};

// A named mission progress counter.
struct MissionCouner {
  std::string Id;
  std::int32_t Progress = 0;
  std::optional<engine::DateTime> ExpiredAt;
};

// Mission item states by mission id (a later one replacing an earlier one) and the counters.
class MissionState {
 public:
  MissionState() = default;
  MissionState(const std::vector<MissionItemState>& itemStates, std::vector<MissionCouner> counters);

  const std::map<std::int32_t, MissionItemState>& ItemStates() const { return m_itemStates; }
  const std::vector<MissionCouner>& Counters() const { return m_counters; }
  bool AnyAchieved() const;

 private:
  std::map<std::int32_t, MissionItemState> m_itemStates;
  std::vector<MissionCouner> m_counters;
};
