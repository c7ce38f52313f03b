#pragma once

// Mission progress. Holds nothing yet: the issue that fills this state replaces the type.
class MissionState {
 public:
  void UpdateMissionStates(const MissionState&) {}
  // Whether the state holds any achieved mission.
  bool AnyAchieved() const { return false; }
};
