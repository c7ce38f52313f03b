/*
 * Each override forwards to one shared neighbour object and hands back its result, adding no
 * state, check or log of its own. With two derived relays A over B over a base object, a call that
 * A does not override runs A's inherited forward, then B's answer or forward, and so on down to
 * the base. Callbacks and lists taken by value are moved along the chain, so a layer that wants to
 * use one as well as pass it on must do so before the move or keep a copy.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boot/chores/MenuChoreServices.h"

// Hands every menu-chore call to the neighbours given; a subsystem derives from it and answers
// only its own calls, so the subsystems' neighbours stack one on another.
class MenuChoreRelay : public IMenuChoreNeighbours {
 public:
  // The given neighbours must not be null, since the forwards below dereference them without a
  // check. They are fixed here for the relay's lifetime.
  explicit MenuChoreRelay(std::shared_ptr<IMenuChoreNeighbours> others) : m_others(std::move(others)) {}

  void UpdateNews(std::function<void()> onComplete, std::function<void()> onError) override {
    m_others->UpdateNews(std::move(onComplete), std::move(onError));
  }
  // The interface has a default body for this call, as it has for GetTermBannerDataList and
  // OpenPresentPage. Without these three overrides the class would still compile, but calls would
  // end in the defaults and not reach the layers below.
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

  bool ShouldLoginBonusApi() override { return m_others->ShouldLoginBonusApi(); }
  void ClearTodayAcceptedLoginBonusSheetIds() override { m_others->ClearTodayAcceptedLoginBonusSheetIds(); }
  void ClearLoginBonusCache() override { m_others->ClearLoginBonusCache(); }
  std::vector<int> GetIsInTermEventLoginBonusIds() override { return m_others->GetIsInTermEventLoginBonusIds(); }
  void SetLoginBonusStamp(const ServerData::LoginBonusStatus& status) override { m_others->SetLoginBonusStamp(status); }
  void AddTodayAcceptedLoginBonusSheetIds(const std::vector<int>& ids) override {
    m_others->AddTodayAcceptedLoginBonusSheetIds(ids);
  }
  void ShowLoginBonusPages(std::vector<ServerData::LoginBonusStatus> sheets, std::function<void()> callback) override {
    m_others->ShowLoginBonusPages(std::move(sheets), std::move(callback));
  }

  // The neighbours the calls go on to.
  const std::shared_ptr<IMenuChoreNeighbours>& Others() const { return m_others; }

 private:
  // Shared ownership keeps the lower layers alive as long as this one. Derived classes reach it
  // through Others().
  std::shared_ptr<IMenuChoreNeighbours> m_others;
};
