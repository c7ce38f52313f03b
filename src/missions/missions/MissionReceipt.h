#pragma once

#include <functional>
#include <vector>

#include "engine/tasks/Routine.h"

// The receipt of mission rewards shared by the mission list and the panel board: at most 20 ids,
// the possession-limit filter, the request, and the reward view and rank-up of what the server
// granted.
class MissionReceipt {
 public:
  static constexpr int MaxReceiveCount = 20;
  static constexpr int ItemMaxWarningSortingOrder = 1600;

  // Sends the ids that fit; false (and the item-maximum warning) when none fits, or when the
  // request cannot be sent. onGranted runs with the ids the server granted, in the order sent,
  // and whether every taken id was; onFailed when the request failed.
  static bool Request(const std::vector<int>& missionIds, std::function<void(std::vector<int>, bool)> onGranted,
                      std::function<void()> onFailed);
  // The reward view of the granted missions at that order, then the rank-up page after a level-up;
  // ends when both have closed. Nothing granted shows no reward view.
  static engine::Routine ShowRewards(std::vector<int> receivedIds, bool allAccepted, int sortingOrder);
};
