#pragma once

#include <memory>

#include "boot/chores/MenuChoreRelay.h"

// The day-change step's login-bonus calls on the real state, cache and tables; the news, present,
// and battle-log calls go to the neighbours given.
class LoginBonusChoreNeighbours : public MenuChoreRelay {
 public:
  explicit LoginBonusChoreNeighbours(std::shared_ptr<IMenuChoreNeighbours> others) : MenuChoreRelay(std::move(others)) {}

  bool ShouldLoginBonusApi() override;
  void ClearTodayAcceptedLoginBonusSheetIds() override;
  void ClearLoginBonusCache() override;
  std::vector<int> GetIsInTermEventLoginBonusIds() override;
  void SetLoginBonusStamp(const ServerData::LoginBonusStatus& status) override;
  void AddTodayAcceptedLoginBonusSheetIds(const std::vector<int>& ids) override;
  void ShowLoginBonusPages(std::vector<ServerData::LoginBonusStatus> sheets, std::function<void()> callback) override;
};
