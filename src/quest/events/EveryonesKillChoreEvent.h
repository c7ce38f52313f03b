#pragma once

#include "boot/chores/MenuChoreServices.h"

// The home's day-change check keeps the confirmed progress in the account mirror and shows what
// it newly granted in the home's reward popup.
class EveryonesKillChoreEvent : public IMenuChoreKillEvent {
 public:
  void SetupEveryonesKillSession(int id, std::shared_ptr<ServerData::SubdueRaidResponseData> data) override;
  std::vector<EveryonesKillReceiveReward> GetNewReward() override;
  void OpenRewardPopup(const std::vector<EveryonesKillReceiveReward>& rewards, eMessage message, int sortingOrder,
                       std::function<void()> onCreated, std::function<void()> onClosed) override;
};
