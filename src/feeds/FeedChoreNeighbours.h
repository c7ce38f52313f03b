#pragma once

#include <memory>

#include "boot/chores/MenuChoreRelay.h"

class INewsDataRepository;
class NewsPageHandle;

// The menu chores' news and battle-log screens; the login bonus, the present box and the banners
// go to the neighbours given.
class FeedChoreNeighbours : public MenuChoreRelay, public std::enable_shared_from_this<FeedChoreNeighbours> {
 public:
  // Without a repository, the asset host's news document is used.
  explicit FeedChoreNeighbours(std::shared_ptr<IMenuChoreNeighbours> others,
                               std::shared_ptr<INewsDataRepository> news = nullptr);

  void UpdateNews(std::function<void()> onComplete, std::function<void()> onError) override;
  std::vector<MenuNewsEntry> GetNewsDataList() override;
  void SetLogNews(const std::vector<MenuNewsEntry>& news) override;
  void CreateNewsPage(std::function<void(std::shared_ptr<IMenuNewsPage>)> onCreated,
                      std::function<void()> onNotCreated) override;
  void LoadBattleLogInfos(
      std::function<void(std::vector<MenuBattleLogInfo>, std::vector<MenuBattleLogInfo>)> onCompleted) override;
  void OpenBattleLogPage(std::vector<MenuBattleLogInfo> infos, std::vector<MenuBattleLogInfo> shareInfos,
                         std::optional<std::string> selectLogFile) override;

 private:
  std::shared_ptr<INewsDataRepository> m_news;
  // The news window made for the opening in progress.
  std::shared_ptr<NewsPageHandle> m_pendingPage;
};

// Lets screen templates name the battle-log and news windows and their rows.
void RegisterFeedTemplateTypes();
