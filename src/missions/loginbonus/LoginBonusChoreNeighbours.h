#pragma once

#include <memory>

#include "boot/chores/MenuChoreServices.h"

// The day-change step's login-bonus calls on the real state, cache and tables; the news, present,
// and battle-log calls go to the neighbours given.
class LoginBonusChoreNeighbours : public IMenuChoreNeighbours {
 public:
  explicit LoginBonusChoreNeighbours(std::shared_ptr<IMenuChoreNeighbours> others) : m_others(std::move(others)) {}

  bool ShouldLoginBonusApi() override;
  void ClearTodayAcceptedLoginBonusSheetIds() override;
  void ClearLoginBonusCache() override;
  std::vector<int> GetIsInTermEventLoginBonusIds() override;
  void SetLoginBonusStamp(const ServerData::LoginBonusStatus& status) override;
  void AddTodayAcceptedLoginBonusSheetIds(const std::vector<int>& ids) override;
  void ShowLoginBonusPages(std::vector<ServerData::LoginBonusStatus> sheets, std::function<void()> callback) override;

  void UpdateNews(std::function<void()> onComplete, std::function<void()> onError) override {
    m_others->UpdateNews(std::move(onComplete), std::move(onError));
  }
  void UpdateBanners(std::function<void()> onComplete, std::function<void()> onError) override {
    m_others->UpdateBanners(std::move(onComplete), std::move(onError));
  }
  std::vector<MenuNewsEntry> GetNewsDataList() override { return m_others->GetNewsDataList(); }
  std::vector<MenuBanner> GetTermBannerDataList() override { return m_others->GetTermBannerDataList(); }
  void SetLogNews(const std::vector<MenuNewsEntry>& news) override { m_others->SetLogNews(news); }
  void CreateNewsPage(std::function<void(std::shared_ptr<IMenuNewsPage>)> onCreated,
                      std::function<void()> onNotCreated) override {
    m_others->CreateNewsPage(std::move(onCreated), std::move(onNotCreated));
  }
  void OpenPresentPage(std::function<void(int)> onOpenEnd) override { m_others->OpenPresentPage(std::move(onOpenEnd)); }
  void LoadBattleLogInfos(
      std::function<void(std::vector<MenuBattleLogInfo>, std::vector<MenuBattleLogInfo>)> onCompleted) override {
    m_others->LoadBattleLogInfos(std::move(onCompleted));
  }
  void OpenBattleLogPage(std::vector<MenuBattleLogInfo> infos, std::vector<MenuBattleLogInfo> shareInfos,
                         std::optional<std::string> selectLogFile) override {
    m_others->OpenBattleLogPage(std::move(infos), std::move(shareInfos), std::move(selectLogFile));
  }

 private:
  std::shared_ptr<IMenuChoreNeighbours> m_others;
};
