/*
 * Supplies the menu's news and battle-log screens, turning the feeds' own data into the plain
 * entries the menu passes around and back again. For news, CreateNewsPage builds the window and
 * remembers its handle in m_pendingPage, UpdateNews then fetches, and GetNewsDataList reads what
 * the repository holds. That order matters: a failed fetch removes the remembered window if it has
 * not been opened. Battle logs are loaded through the account's cache and handed to a window that
 * is set up before it opens.
 */
#include "feeds/FeedChoreNeighbours.h"

#include <cstdlib>

#include "account/mirror/UserData.h"
#include "battle/scene/battlelog/BattleLogCache.h"
#include "engine/core/Debug.h"
#include "feeds/announce/WindowAnnounceImagePopup.h"
#include "feeds/battlelog/HomeWindowPageBattleLog.h"
#include "feeds/news/HomeWindowPageNews.h"
#include "feeds/news/NewsData.h"
#include "feeds/vote/PopularVoteView.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Null infos are dropped, so the result can be shorter than the input: {a, null, b} gives two
// entries.
std::vector<MenuBattleLogInfo> ToMenuLogs(const BattleLogCache::InfoList& infos) {
  std::vector<MenuBattleLogInfo> out;
  for (const auto& info : infos) {
    if (info != nullptr) out.push_back({info->FileName(), info});
  }
  return out;
}

// The file name is not used on the way back; an entry without its info object cannot be shown and
// is left out.
BattleLogCache::InfoList FromMenuLogs(const std::vector<MenuBattleLogInfo>& infos) {
  BattleLogCache::InfoList out;
  for (const auto& info : infos) {
    if (info.info != nullptr) out.push_back(info.info);
  }
  return out;
}

}  // namespace

// Everything the login-bonus layer would forward is answered by this class or the present layer.
FeedChoreNeighbours::FeedChoreNeighbours(std::shared_ptr<IMenuChoreNeighbours> others,
                                         std::shared_ptr<INewsDataRepository> news)
    : MenuChoreRelay(std::move(others)), m_news(std::move(news)) {}

void FeedChoreNeighbours::UpdateNews(std::function<void()> onComplete, std::function<void()> onError) {
  // The address is read when first needed: the settings are in by then.
  if (m_news == nullptr) m_news = std::make_shared<WebNewsDataRepository>(WebNewsDataRepository::DefaultUrl());
  // The handle is taken before the fetch starts, so a failure acts on the window of this opening
  // and not on one made later. Being weak, it does not keep the handle alive, and with no window
  // pending it locks to null.
  std::weak_ptr<NewsPageHandle> pending = m_pendingPage;
  m_news->UpdateAsync(
      [onComplete](INewsDataRepository&) {
        if (onComplete) onComplete();
      },
      [onError, pending](std::exception_ptr) {
        // The window made for this opening will not open; it goes, so the next tap can make one.
        if (auto page = pending.lock(); page != nullptr && !page->Opened() && page->Page() != nullptr) {
          engine::Destroy(page->Page()->gameObject());
        }
        // The unopened window is given up before the caller hears of the failure.
        if (onError) onError();
      });
}

std::vector<MenuNewsEntry> FeedChoreNeighbours::GetNewsDataList() {
  std::vector<MenuNewsEntry> out;
  // With no repository given to the constructor, the list stays empty until UpdateNews has made
  // one.
  if (m_news == nullptr) return out;
  for (const auto& news : m_news->GetNewsDataList()) {
    MenuNewsEntry entry;
    // The menu wants a number while the repository keeps text: "12" becomes 12, and text that does
    // not begin with a number becomes 0.
    entry.id = std::atoi(news->Id().c_str());
    entry.title = news->Title();
    entry.data = news;
    out.push_back(std::move(entry));
  }
  return out;
}

void FeedChoreNeighbours::SetLogNews(const std::vector<MenuNewsEntry>& news) {
  std::vector<std::shared_ptr<INewsData>> list;
  for (const auto& entry : news) {
    if (entry.data != nullptr) list.push_back(entry.data);
  }
  NewsViewLog::SetLogNews(list);
}

void FeedChoreNeighbours::CreateNewsPage(std::function<void(std::shared_ptr<IMenuNewsPage>)> onCreated,
                                         std::function<void()> onNotCreated) {
  // The window arrives later, when this object may be gone. The lock works only if the object is
  // owned by a shared_ptr; otherwise the page is still delivered but not remembered as pending.
  std::weak_ptr<FeedChoreNeighbours> self = weak_from_this();
  WindowPageManager::CreateWindowAsync<HomeWindowPageNews>(
      HomeWindowPageNews::PrefabPath,
      [self, onCreated, onNotCreated](engine::Ref<HomeWindowPageNews> page) {
        if (page == nullptr) {
          if (onNotCreated) onNotCreated();
          return;
        }
        auto handle = std::make_shared<NewsPageHandle>(page);
        // Stored before onCreated runs, because that callback may call UpdateNews at once, which
        // reads m_pendingPage.
        if (auto owner = self.lock()) owner->m_pendingPage = handle;
        if (onCreated) onCreated(handle);
      },
      CanvasCoverManager::Type::LoadingText, true, true);
}

void FeedChoreNeighbours::LoadBattleLogInfos(
    std::function<void(std::vector<MenuBattleLogInfo>, std::vector<MenuBattleLogInfo>)> onCompleted) {
  BattleLogCache::Of(*UserData::Instance())
      .LoadInfoAsync([onCompleted](const BattleLogCache::InfoList& infos, const BattleLogCache::InfoList& shareInfos) {
        if (onCompleted) onCompleted(ToMenuLogs(infos), ToMenuLogs(shareInfos));
      });
}

void FeedChoreNeighbours::OpenBattleLogPage(std::vector<MenuBattleLogInfo> infos, std::vector<MenuBattleLogInfo> shareInfos,
                                            std::optional<std::string> selectLogFile) {
  // Converted up front and captured by value, since the parameters no longer exist when the window
  // is delivered.
  const BattleLogCache::InfoList own = FromMenuLogs(infos);
  const BattleLogCache::InfoList shared = FromMenuLogs(shareInfos);
  WindowPageManager::CreateWindowAsync<HomeWindowPageBattleLog>(
      HomeWindowPageBattleLog::PrefabPath,
      [own, shared, selectLogFile](engine::Ref<HomeWindowPageBattleLog> page) {
        if (page == nullptr) return;
        page->Setup(own, shared, selectLogFile);
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBack,
                            WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText, false, true);
}

void RegisterFeedTemplateTypes() {
  RegisterBattleLogTemplateTypes();
  RegisterNewsTemplateTypes();
  RegisterAnnounceTemplateTypes();
  RegisterVoteTemplateTypes();
}
