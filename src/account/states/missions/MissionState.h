#pragma once

#include <map>
#include <memory>
#include <vector>

#include "account/states/missions/MissionCouner.h"
#include "account/states/missions/MissionItemState.h"

// The progress of every mission: item states by mission id and the server's counters.
class MissionState {
 public:
  MissionState() = default;
  // States without a master row are left out.
  MissionState(const std::vector<std::shared_ptr<MissionItemState>>& itemStates,
               const std::vector<std::shared_ptr<MissionCouner>>& counters);

  void UpdateMissionStates(const MissionState& other);
  void SetCounters();
  std::shared_ptr<MissionItemState> GetMissionState(int missionId) const;
  std::vector<std::shared_ptr<MissionItemState>> MissionStates() const;
  const std::vector<std::shared_ptr<MissionCouner>>& Counters() const { return counters; }
  bool AnyAchieved() const;
  void Clear();

 private:
  std::map<int, std::shared_ptr<MissionItemState>> itemStates;
  std::vector<std::shared_ptr<MissionCouner>> counters;
};
