#pragma once

#include <vector>

#include "server/records/client/ZuvPremiumState.h"

class MessageData;

// The account's premium-membership benefit of the month: the answer's state plus whether the
// reward window was shown in this run of the client, which answers never change.
class ZuvPremiumAccountState : public ZuvPremiumState {
 public:
  using ZuvPremiumState::ZuvPremiumState;

  // Obtained flag, year, month and rewards from the answer; the shown flag stays.
  void UpdateZuvPremiumState(const ZuvPremiumState& other);
  void UpdateRewards(const std::vector<ServerData::ItemData>& rewards) { Rewards = rewards; }
  void ClearRewards() { Rewards.clear(); }
  // Some reward with a count above 0.
  bool AnyRewards() const;
  // The home screen sets it when the reward window opens.
  void UpdateShow(bool isShow) { IsShown = isShow; }
  // The reward text naming the benefit's month.
  MessageData GetMessageData() const;
};
