/*
 * Indexes mission states by mission id and scans them for one whose status is exactly Achieved, so
 * a Received mission does not count.
 */
#include "server/access/states/MissionState.h"

MissionState::MissionState(const std::vector<MissionItemState>& itemStates, std::vector<MissionCouner> counters)
    : m_counters(std::move(counters)) {
  for (const auto& state : itemStates) m_itemStates[state.missionId] = state;
}

bool MissionState::AnyAchieved() const {
  for (const auto& [id, state] : m_itemStates) {
    if (state.Status == MissionStatus::Achieved) return true;
  }
  return false;
}
