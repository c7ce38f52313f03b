#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "boot/chores/MenuChoreServices.h"

// Stands in for the news, battle-log and login-bonus screens and states until their subsystems
// are in. It has no news source, no pages and no login-bonus tables: refreshes fail, no page opens
// (logged) and nothing is due; every callback still comes, so the chores that wait on them end. It
// keeps the login-bonus stamps and today's accepted sheets it is handed.
class MenuChoreNeighboursStandIn : public IMenuChoreNeighbours {
 public:
  void UpdateNews(std::function<void()> onComplete, std::function<void()> onError) override;
  std::vector<MenuNewsEntry> GetNewsDataList() override { return {}; }
  void SetLogNews(const std::vector<MenuNewsEntry>&) override {}
  void CreateNewsPage(std::function<void(std::shared_ptr<IMenuNewsPage>)> onCreated,
                      std::function<void()> onNotCreated) override;
  void LoadBattleLogInfos(
      std::function<void(std::vector<MenuBattleLogInfo>, std::vector<MenuBattleLogInfo>)> onCompleted) override;
  void OpenBattleLogPage(std::vector<MenuBattleLogInfo> infos, std::vector<MenuBattleLogInfo> shareInfos,
                         std::optional<std::string> selectLogFile) override;
  bool ShouldLoginBonusApi() override { return false; }
  void ClearTodayAcceptedLoginBonusSheetIds() override { m_todayAccepted.clear(); }
  void ClearLoginBonusCache() override {}
  std::vector<int> GetIsInTermEventLoginBonusIds() override { return {}; }
  void SetLoginBonusStamp(const ServerData::LoginBonusStatus& status) override { m_stamps[status.sheet_id] = status; }
  void AddTodayAcceptedLoginBonusSheetIds(const std::vector<int>& ids) override {
    m_todayAccepted.insert(ids.begin(), ids.end());
  }
  void ShowLoginBonusPages(std::vector<ServerData::LoginBonusStatus> sheets, std::function<void()> callback) override;

  const std::map<int, ServerData::LoginBonusStatus>& Stamps() const { return m_stamps; }
  const std::set<int>& TodayAccepted() const { return m_todayAccepted; }

 private:
  std::map<int, ServerData::LoginBonusStatus> m_stamps;
  std::set<int> m_todayAccepted;
};
