/*
 * Runs the battle-log window with its two tabs, the player's own logs and the shared feed. Open
 * loads both lists and creates the page; UpdateInfos turns logs into nodes, SelectTab shows one
 * tab, and SetupContent gives the nodes to the scroll, which calls back into SetupBanner for the
 * rows it needs. Row buttons come back to the page, which asks m_server, then changes the
 * BattleLogInfo shared by node and row and refreshes the rows showing it. Likes and read marks are
 * first changed in memory and sent or saved later by ExecLazyTasks.
 */
#include "feeds/battlelog/HomeWindowPageBattleLog.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/states/missions/RevisionReminder.h"
#include "battle/scene/battlelog/BattleLogCache.h"
#include "battle/scene/battlelog/BattleLogInfo.h"
#include "battle/scene/game/GameScene.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "feeds/share/BattleLogSharePopup.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "home/states/DeckStateCmd.h"
#include "home/states/IBattleTeamInfo.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Tab ids are plain ints because they index tabDatas and also arrive as ints from the toggle
// buttons.
constexpr int kMineTab = static_cast<int>(HomeWindowPageBattleLog::LogType::Mine);
constexpr int kShareTab = static_cast<int>(HomeWindowPageBattleLog::LogType::Share);

// Accepts null so that a template may leave out a part such as the empty text or the attention
// mark.
void ShowPagePart(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

// Logs the failure and returns null; the caller decides whether its own callback must hear about
// it.
engine::Ref<ServerAccessManager> PageAccess() {
  auto manager = ServerAccessManager::Instance();
  if (manager == nullptr) engine::Debug::LogError("battle log: no server access; the request is not sent");
  return manager;
}

// A battle log as the team the deck screen copies; cancelling goes back to the log.
class BattleLogTeamInfo : public IBattleTeamInfo {
 public:
  explicit BattleLogTeamInfo(std::shared_ptr<BattleLogInfo> info) : m_info(std::move(info)) {}
  // The getters read from the log on each call and keep no copy, so the shared pointer below must
  // hold the log for as long as the deck screen uses this team.
  std::vector<std::shared_ptr<PlayerData>> Units() const override { return m_info->Units(); }
  std::shared_ptr<PlayerData> Bom() const override { return m_info->Bom(); }
  Origin Kind() const override { return Origin::BattleLog; }
  int QuestId() const override { return m_info->QuestId(); }
  std::string FileName() const override { return m_info->FileName(); }

 private:
  std::shared_ptr<BattleLogInfo> m_info;
};

}  // namespace

// ---- server calls

void BattleLogPageAccessServer::Share(const std::string& fileName, bool isFriendOnly, const std::string& comment,
                                      std::function<void(bool)> done) {
  const auto access = PageAccess();
  if (access == nullptr) return;
  access->ShareBattleLog(
      fileName, isFriendOnly, comment,
      [done](auto) {
        if (done) done(true);
      },
      [done](std::exception_ptr) {
        // The exception is dropped here; the page learns only that the request failed.
        if (done) done(false);
      });
}

void BattleLogPageAccessServer::Unshare(const std::string& fileName, std::function<void(bool)> done) {
  const auto access = PageAccess();
  if (access == nullptr) return;
  access->UnshareBattleLog(
      fileName,
      [done](auto) {
        if (done) done(true);
      },
      [done](std::exception_ptr) {
        if (done) done(false);
      });
}

void BattleLogPageAccessServer::Like(const std::vector<pav::api::LikeBattleLog>& entries, std::function<void(bool)> done) {
  const auto access = PageAccess();
  // The failure has to be reported, because LikeBattleLogRequest has already marked the likes as
  // sent and puts them back only when done receives false.
  if (access == nullptr) {
    if (done) done(false);
    return;
  }
  access->LikeBattleLog(
      entries,
      [done](auto) {
        if (done) done(true);
      },
      [done](std::exception_ptr) {
        if (done) done(false);
      });
}

void BattleLogPageAccessServer::UpdateReminder(int revisionSeconds, int) {
  if (const auto access = PageAccess()) {
    // No callbacks are passed, so nothing in the page waits for this request or reacts to its
    // result.
    access->UpdateReminder(RevisionedReminderBattleLog::SharedLogKey, revisionSeconds, nullptr, nullptr);
  }
}

// ---- the page

HomeWindowPageBattleLog::HomeWindowPageBattleLog() = default;

// The copy starts with references to the source's objects, which OnCloned maps afterwards. The
// loop copies three fields of each tab and passes over State, so logs, nodes and the loader queue
// stay with the source. The server object is taken over as it is. A new field of the page needs a
// line here and, if it is a reference into the window, one in OnCloned.
HomeWindowPageBattleLog::HomeWindowPageBattleLog(const HomeWindowPageBattleLog& other)
    : engine::Cloneable<HomeWindowPageBattleLog, WindowCreatePage>(other),
      titleText(other.titleText),
      messageText(other.messageText),
      emptyText(other.emptyText),
      allShowButton(other.allShowButton),
      allFoldButton(other.allFoldButton),
      fastToast(other.fastToast),
      m_toggleButtonGroup(other.m_toggleButtonGroup),
      m_currentTabId(other.m_currentTabId),
      m_currentVersion(other.m_currentVersion),
      m_server(other.m_server) {
  // Each copy gets tab states of its own.
  for (std::size_t i = 0; i < tabDatas.size(); ++i) {
    tabDatas[i].Scroll = other.tabDatas[i].Scroll;
    tabDatas[i].BannerTemplate = other.tabDatas[i].BannerTemplate;
    tabDatas[i].Attention = other.tabDatas[i].Attention;
  }
}

// The base class maps its own references first. A reference missed here would go on pointing at
// the source, and the copy would then change the wrong object.
void HomeWindowPageBattleLog::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  titleText = map(titleText);
  messageText = map(messageText);
  emptyText = map(emptyText);
  allShowButton = map(allShowButton);
  allFoldButton = map(allFoldButton);
  fastToast = map(fastToast);
  m_toggleButtonGroup = map(m_toggleButtonGroup);
  for (auto& tab : tabDatas) {
    tab.Scroll = map(tab.Scroll);
    tab.BannerTemplate = map(tab.BannerTemplate);
    tab.Attention = map(tab.Attention);
  }
}

// The file name is captured by value in both callbacks, since they can run after Open has
// returned. The window is created only once the two lists have arrived.
void HomeWindowPageBattleLog::Open(std::optional<std::string> selectLogFile) {
  BattleLogCache::Of(*UserData::Instance())
      .LoadInfoAsync([selectLogFile](const BattleLogCache::InfoList& infos, const BattleLogCache::InfoList& shareInfos) {
        WindowPageManager::CreateWindowAsync<HomeWindowPageBattleLog>(
            PrefabPath,
            [infos, shareInfos, selectLogFile](engine::Ref<HomeWindowPageBattleLog> page) {
              if (page == nullptr) return;
              // Setup comes before OpenPage, so the page already has its lists and its selected
              // tab when it is opened.
              page->Setup(infos, shareInfos, selectLogFile);
              if (auto manager = WindowPageManager::Instance()) {
                manager->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBack,
                                  WindowPageManager::ParentType::Main);
              }
            },
            CanvasCoverManager::Type::LoadingText, false, true);
      });
}

void HomeWindowPageBattleLog::Setup(const InfoList& battleLogs, const InfoList& shareBattleLogs,
                                    const std::optional<std::string>& selectLogFile) {
  const MessageData dialog = cMessageExpand::GetMessage(eMessage::BATTLE_LOG_DIALOG);
  if (titleText != nullptr) titleText->SetText(dialog.title());
  if (messageText != nullptr) messageText->SetText(dialog.message());
  // Must be read before SelectTab sets up any row, because SetupBanner compares each log's version
  // with it to choose the replay callback.
  m_currentVersion = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_BattleLog_BattleVersion);
  for (auto& tab : tabDatas) {
    // The template serves only as the source of copies. It is hidden so that it does not show up
    // as a row; the copies are activated one by one in SetupContent.
    if (tab.BannerTemplate != nullptr) tab.BannerTemplate->gameObject()->SetActive(false);
  }
  // The nodes must exist before SelectTab, which looks up the log file and fills the lists from
  // them. Nothing has been queued for this page yet, so the queues need no clearing.
  UpdateInfos(battleLogs, shareBattleLogs, false);
  // Forced, so that both lists are filled at once and the lazy tasks are not run for a page that
  // has just been built.
  SelectTab(m_currentTabId, selectLogFile, true);
  engine::Ref<HomeWindowPageBattleLog> self(this);
  if (m_toggleButtonGroup != nullptr) {
    // Connected after the first SelectTab, so the selection made there does not come back through
    // OnSelectTab on a fresh page.
    m_toggleButtonGroup->SetPressEvent([self](int id) {
      if (self != nullptr) self->OnSelectTab(id);
    });
  }
  SetHideWithPanelBack(true);
  // Likes and read marks made since the last flush would otherwise be lost to the server and the
  // cache when the window closes.
  AddFinishCloseFunction([self] {
    if (self != nullptr) self->ExecLazyTasks();
  });
}

// Gives the size for new nodes. Without a template, or if its transform is no RectTransform, the
// rect is empty and the nodes start with zero width and height.
engine::Rect HomeWindowPageBattleLog::TemplateRect(int tab) const {
  const auto& banner = tabDatas[static_cast<std::size_t>(tab)].BannerTemplate;
  if (banner == nullptr) return {};
  if (auto* rect = dynamic_cast<engine::RectTransform*>(banner->transform())) return rect->rect();
  return {};
}

// The age is cut to whole days and compared strictly. A log that is ExpireDays days and 23 hours
// old gives exactly ExpireDays and still counts; it expires one hour later, when the cut value
// becomes ExpireDays + 1.
bool HomeWindowPageBattleLog::IsExpired(engine::DateTime createdAt, engine::DateTime now) {
  const engine::TimeSpan span = now - createdAt;
  return static_cast<long long>(span.TotalDays()) > ExpireDays;
}

// Logs keeps each list as it came, including expired entries, while Nodes holds just what is
// displayed. OnShareButton counts in Logs, so the two must not be mixed up.
void HomeWindowPageBattleLog::UpdateInfos(const InfoList& battleLogs, const InfoList& shareBattleLogs,
                                          bool clearLoaderQueue) {
  State(LogType::Mine).Logs = battleLogs;
  State(LogType::Share).Logs = shareBattleLogs;
  // Taken once, so that both tabs judge expiry by the same moment.
  const engine::DateTime now = ClientTime::Now();
  for (int tab = 0; tab < static_cast<int>(LogType::Max); ++tab) {
    TabState& state = *tabDatas[static_cast<std::size_t>(tab)].State;
    InfoList shown;
    for (const auto& info : state.Logs) {
      // Null entries are dropped here as well, which is why later loops may use a node's Info
      // without a check.
      if (info != nullptr && !IsExpired(info->CreatedAt(), now)) shown.push_back(info);
    }
    // Newest first; the stable sort keeps logs with equal times in the order they came.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const InfoPtr& a, const InfoPtr& b) { return a->CreatedAt() > b->CreatedAt(); });
    const engine::Rect rect = TemplateRect(tab);
    std::vector<NodePtr> nodes;
    for (const auto& info : shown) {
      auto node = std::make_shared<BattleLogBannerNode>(info, engine::Vector2{rect.width, rect.height});
      // A reload can bring new objects for the same logs, so the fold state is carried over by
      // file name. The duration of 0 applies it without an animation. The old nodes are still in
      // state.Nodes at this point, which is why the new list is built apart and moved in
      // afterwards.
      for (const auto& old : state.Nodes) {
        if (old != nullptr && old->Info != nullptr && old->Info->FileName() == info->FileName()) {
          node->SetFold(old->IsFold, 0.f);
          break;
        }
      }
      nodes.push_back(std::move(node));
    }
    state.Nodes = std::move(nodes);
    // An empty list counts as all folded, since all_of is true for no elements; SelectTab then
    // offers the show-all button.
    state.IsAllFold = std::all_of(state.Nodes.begin(), state.Nodes.end(), [](const NodePtr& n) { return n->IsFold; });
    UpdateAttention(tab);
    // After a reload the queue may still hold rows waiting with nodes that have just been
    // replaced.
    if (clearLoaderQueue) state.BannerLoaderQueue->Clear();
  }
}

// Returns null if the log is not in this tab, which includes a log dropped as expired.
HomeWindowPageBattleLog::NodePtr HomeWindowPageBattleLog::FindNode(int tab, const std::string& fileName) const {
  for (const auto& node : tabDatas[static_cast<std::size_t>(tab)].State->Nodes) {
    if (node->Info != nullptr && node->Info->FileName() == fileName) return node;
  }
  return nullptr;
}

// Makes one tab current and refreshes what surrounds the lists. An id out of range falls back to
// the player's own logs. With forceSetup both lists are filled again, otherwise just the current
// one.
void HomeWindowPageBattleLog::SelectTab(int selectTabId, const std::optional<std::string>& selectLogFile, bool forceSetup) {
  if (selectTabId < 0 || selectTabId >= static_cast<int>(LogType::Max)) selectTabId = kMineTab;
  if (selectLogFile && !selectLogFile->empty()) {
    // The named log decides the tab, whatever id was asked for. The own logs are searched first,
    // so a log found in both lists opens there. If neither holds it, the requested tab stays.
    for (int tab : {kMineTab, kShareTab}) {
      if (FindNode(tab, *selectLogFile) != nullptr) {
        selectTabId = tab;
        break;
      }
    }
  }
  m_currentTabId = selectTabId;
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(selectTabId);
  // Choosing the own logs is the moment to send likes made in the feed. A forced call comes from
  // opening or reloading, not from the player changing tabs, and skips this.
  if (selectTabId != kShareTab && !forceSetup) ExecLazyTasks();
  const TabState& current = *tabDatas[static_cast<std::size_t>(selectTabId)].State;
  ShowPagePart(emptyText, current.Nodes.empty());
  // The two buttons exclude each other: show-all appears when each row is folded, fold-all as soon
  // as one is open.
  ShowPagePart(allShowButton, current.IsAllFold);
  ShowPagePart(allFoldButton, !current.IsAllFold);
  for (int tab = 0; tab < static_cast<int>(LogType::Max); ++tab) {
    const auto& scroll = tabDatas[static_cast<std::size_t>(tab)].Scroll;
    // The list is activated before its content is set up, and the other one is hidden even if it
    // is filled in the same pass.
    if (scroll != nullptr) scroll->gameObject()->SetActive(tab == m_currentTabId);
    if (tab == m_currentTabId || forceSetup) SetupContent(selectLogFile, tab);
  }
}

// When the feed is due for a reload, the logs already held are shown at once and the fresh ones
// replace them on arrival, so the player does not face an unchanged tab while waiting.
void HomeWindowPageBattleLog::OnSelectTab(int tabId) {
  BattleLogCache& cache = BattleLogCache::Of(*UserData::Instance());
  if (tabId == kShareTab && cache.ShouldReloadInfo()) {
    SelectTab(tabId, std::nullopt, false);
    engine::Ref<HomeWindowPageBattleLog> self(this);
    cache.LoadInfoAsync([self, tabId](const BattleLogCache::InfoList& infos, const BattleLogCache::InfoList& shareInfos) {
      if (self == nullptr) return;
      // Clears the queues along with the nodes, so that no row is loaded for a node that is gone.
      self->UpdateInfos(infos, shareInfos, true);
      self->SelectTab(tabId, std::nullopt, true);
    });
    return;
  }
  SelectTab(tabId, std::nullopt, false);
}

void HomeWindowPageBattleLog::SetupContent(const std::optional<std::string>& selectLogFile, int tab) {
  TabData& data = tabDatas[static_cast<std::size_t>(tab)];
  if (data.Scroll == nullptr || data.BannerTemplate == nullptr) {
    // Only this tab is skipped; the other one can still be set up.
    engine::Debug::LogError("battle log: tab " + std::to_string(tab) + " has no list or row template");
    return;
  }
  engine::Ref<HomeWindowPageBattleLog> self(this);
  engine::Ref<cPoolingScroll> scroll = data.Scroll;
  engine::Ref<BattleLogBanner> origin = data.BannerTemplate;
  // Captures the scroll and the template but not the page, since making a row needs nothing else.
  scroll->ContentCreateFunc = [scroll, origin]() -> cPoolingScroll::ContentRef {
    if (scroll == nullptr || origin == nullptr) return nullptr;
    engine::Ref<engine::RectTransform> content = scroll->GetContent();
    // Rows go under the scroll's content; if it has none, they are placed beside the template.
    engine::Transform* parent = content != nullptr ? content.get() : origin->transform()->parent();
    engine::Ref<BattleLogBanner> row = engine::Instantiate(origin, parent);
    if (row == nullptr) return nullptr;
    // The template is inactive, and so is a fresh copy of it.
    row->gameObject()->SetActive(true);
    return cPoolingScroll::ContentRef(row.get());
  };
  // Does nothing if the page is gone or if the content or node is of another type, so SetupBanner
  // can rely on its argument types.
  scroll->SetupContentFunc = [self](cPoolingScroll::ContentRef content, const IRecycleScrollNodePtr& node) {
    auto row = engine::RefCast<BattleLogBanner>(content);
    auto entry = std::dynamic_pointer_cast<BattleLogBannerNode>(node);
    if (self != nullptr && row != nullptr && entry != nullptr) self->SetupBanner(row, entry);
  };
  scroll->EnableAutoUpdateRects = true;
  // Both functions must be in place before this call, as the scroll uses them to make and fill its
  // rows.
  scroll->Setup(data.State->Nodes);
  if (selectLogFile && !selectLogFile->empty()) {
    // Follows Setup because the scroll has to know the node first. Only a list that contains the
    // log is moved.
    if (NodePtr node = FindNode(tab, *selectLogFile)) scroll->ScrollTo(node, false);
  }
}

void HomeWindowPageBattleLog::SetupBanner(engine::Ref<BattleLogBanner> banner, const NodePtr& node) {
  if (banner == nullptr || node == nullptr || node->Info == nullptr) return;
  // The row already shows this node, so its callbacks are still right and it must not be queued
  // for loading a second time.
  if (banner->Node() == node) return;
  const InfoPtr info = node->Info;
  // A log from another battle version stays in the list, but its replay button leads to a toast.
  const bool enabled = info->BattleVersion() == m_currentVersion;
  engine::Ref<HomeWindowPageBattleLog> self(this);
  std::function<void()> replay;
  if (enabled) {
    replay = [self, info] {
      if (self != nullptr) self->OnReplay(info);
    };
  } else {
    replay = [self] {
      if (self != nullptr) self->OnCanNotReplay();
    };
  }
  // The current tab is just a fallback. In a forced setup rows of the hidden list are filled too:
  // with tab 0 current and the node in tab 1, the search yields 1, and the row gets the scroll and
  // the queue of its own list.
  int tab = m_currentTabId;
  for (int t = 0; t < static_cast<int>(LogType::Max); ++t) {
    const auto& nodes = tabDatas[static_cast<std::size_t>(t)].State->Nodes;
    if (std::find(nodes.begin(), nodes.end(), node) != nodes.end()) tab = t;
  }
  banner->Setup(
      engine::Ref<cRecycleScroll>(tabDatas[static_cast<std::size_t>(tab)].Scroll.get()), node, enabled, replay,
      [self](InfoPtr i) {
        if (self != nullptr) self->OnShareButton(i);
      },
      [self](InfoPtr i) {
        if (self != nullptr) self->OnUnshareButton(i);
      },
      [self](InfoPtr i) {
        if (self != nullptr) self->SetReaded(i);
      });
  // Queued after Setup, so the row already holds this node when its turn comes.
  tabDatas[static_cast<std::size_t>(tab)].State->BannerLoaderQueue->Enqueue(banner, node, self);
  // Succeeds for rows that carry the shared part; plain rows have no deck-copy button to connect.
  if (auto share = engine::RefCast<BattleLogShareBanner>(banner->DerivedBehaviour())) {
    share->SetCallbacks([self](InfoPtr i) {
      if (self != nullptr) self->OnDeckCopyButton(i);
    });
  }
}

void HomeWindowPageBattleLog::Update() {
  // Both queues move on, so rows of the hidden list are handled as well.
  for (auto& tab : tabDatas) tab.State->BannerLoaderQueue->Update();
}

void HomeWindowPageBattleLog::ActFinishCloseFunction() {
  // Emptied before the base class finishes closing, so that no waiting row is loaded for a closed
  // window.
  for (auto& tab : tabDatas) tab.State->BannerLoaderQueue->Clear();
  WindowCreatePage::ActFinishCloseFunction();
}

void HomeWindowPageBattleLog::OnReplay(const InfoPtr& info) {
  if (info == nullptr) return;
  // Comes before the expiry check, so a log counts as read even if it can no longer be replayed.
  SetReaded(info);
  // Checked again although UpdateInfos has filtered the list, because a log can expire while the
  // window is open.
  if (IsExpired(info->CreatedAt(), ClientTime::Now())) {
    ShowMessagePopup(cMessageExpand::GetMessage(eMessage::BATTLE_LOG_EXPIRED));
    return;
  }
  StartReplay(info);
}

void HomeWindowPageBattleLog::StartReplay(const InfoPtr& info) {
  // Captures the log and not the page, so the replay can start even if the window has gone by the
  // time the text is loaded.
  BattleLogCache::Of(*UserData::Instance()).LoadLogAsync(info->FileName(), [info](const std::string& logText) {
    GameScene::PlayReplay(info->QuestId(), logText, info->FileName(), info->DefeatMax(), false);
  });
}

void HomeWindowPageBattleLog::OnCanNotReplay() {
  PlayToast(cMessageExpand::GetMessage(eMessage::BATTLE_LOG_CANNOT_PLAY).message());
}

void HomeWindowPageBattleLog::PlayToast(const std::string& text) {
  if (fastToast != nullptr) fastToast->PlayToast(text);
}

void HomeWindowPageBattleLog::ShowMessagePopup(const MessageData& message) {
  WindowMessagePopupManager::BaseOkWindow(
      MessagePopupOrder, message, cMessageExpand::GetMessage(eMessage::COMMON_CLOSE).message(), nullptr,
      [](engine::Ref<WindowMessagePopup> popup) {
        if (popup != nullptr) {
          // The popup is only created by the call above; it still has to be opened as a page here.
          popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      });
}

// Looks only in lists that are active, so it returns a visible tab's row, or null if the log has
// no row at the moment.
engine::Ref<BattleLogBanner> HomeWindowPageBattleLog::GetBannerByInfo(const InfoPtr& info) const {
  for (const auto& tab : tabDatas) {
    if (tab.Scroll == nullptr || !tab.Scroll->gameObject()->activeSelf()) continue;
    for (const auto& node : tab.State->Nodes) {
      if (node->Info != info) continue;
      // Rows are reused for other nodes, so the one returned counts only if it still shows this
      // node.
      if (auto row = engine::RefCast<BattleLogBanner>(tab.Scroll->GetContentByNode(node));
          row != nullptr && row->Node() == node)
        return row;
    }
  }
  return nullptr;
}

void HomeWindowPageBattleLog::UpdateBanner(const InfoPtr& info) {
  // Both tabs may show the log (an own log in the feed); each row that shows it follows.
  for (const auto& tab : tabDatas) {
    // Unlike GetBannerByInfo, this goes through hidden lists too, so their rows are up to date
    // when the tab is shown again.
    if (tab.Scroll == nullptr) continue;
    for (const auto& node : tab.State->Nodes) {
      if (node->Info != info) continue;
      if (auto row = engine::RefCast<BattleLogBanner>(tab.Scroll->GetContentByNode(node));
          row != nullptr && row->Node() == node) {
        row->UpdateAppearance();
      }
    }
  }
}

// Works once for each log: if it is already marked, nothing is redrawn. The cache is told now, but
// the marks are saved later, in ExecLazyTasks.
void HomeWindowPageBattleLog::SetReaded(const InfoPtr& info) {
  if (info == nullptr || info->IsReaded()) return;
  // Set before UpdateBanner and UpdateAttention, since both draw from this flag.
  info->SetIsReaded(true);
  BattleLogCache::Of(*UserData::Instance()).SetReadedLog(*info);
  UpdateBanner(info);
  UpdateAttention(m_currentTabId);
}

// Shows the tab's attention mark while it has an unread log. Once the feed has none left, it also
// reports the time of the newest shared log to the server.
void HomeWindowPageBattleLog::UpdateAttention(int tabId) {
  if (tabId < 0 || tabId >= static_cast<int>(LogType::Max)) return;
  const TabData& tab = tabDatas[static_cast<std::size_t>(tabId)];
  const auto& nodes = tab.State->Nodes;
  const bool anyUnread = std::any_of(nodes.begin(), nodes.end(), [](const NodePtr& n) { return !n->Info->IsReaded(); });
  ShowPagePart(tab.Attention, anyUnread);
  if (tabId != kShareTab || anyUnread) return;
  const std::optional<int> revision =
      UserData::Instance()->RevisionedReminderState.GetRevisionOpt(RevisionedReminderBattleLog::SharedLogKey);
  // Without a stored revision for the shared logs there is no reminder to move forward.
  if (!revision) return;
  NodePtr latest;
  for (const auto& node : nodes) {
    const auto& at = node->Info->SharedAt();
    // Finds the latest share time, with a missing time losing to any other. For times none, 100
    // and 90 the first node is taken as a start, 100 replaces it, and 90 does not replace 100.
    if (latest == nullptr || (at && (!latest->Info->SharedAt() || *at > *latest->Info->SharedAt()))) latest = node;
  }
  // Covers an empty feed and one where no log has a share time.
  if (latest == nullptr || !latest->Info->SharedAt()) return;
  m_server->UpdateReminder(static_cast<int>(ClientTime::ToUnixTimestamp(*latest->Info->SharedAt())), *revision);
}

// Picks the shared log with the oldest share time. For 50, 30 and none the result is 30; a log
// without a time is chosen only if no shared log has one. Returns null when nothing is shared.
HomeWindowPageBattleLog::InfoPtr HomeWindowPageBattleLog::EarliestSharedLog(const InfoList& logs) {
  InfoPtr earliest;
  for (const auto& info : logs) {
    if (info == nullptr || !info->IsShared()) continue;
    if (earliest == nullptr) {
      earliest = info;
    } else if (info->SharedAt() && (!earliest->SharedAt() || *info->SharedAt() < *earliest->SharedAt())) {
      earliest = info;
    }
  }
  return earliest;
}

void HomeWindowPageBattleLog::OnShareButton(const InfoPtr& info) {
  if (info == nullptr) return;
  // Counts in the full list, so an expired log that is still marked as shared, though it has no
  // row, uses up a place.
  const InfoList& own = State(LogType::Mine).Logs;
  const auto shared = std::count_if(own.begin(), own.end(), [](const InfoPtr& i) { return i != nullptr && i->IsShared(); });
  // With a limit of 3, a third shared log already makes this true, so sharing one more has to end
  // another. The popup receives the flag, and the same value is used after the request.
  const bool isMaxLog = shared >= ExtraDefine::GetDefineData(ExtraDefine::Int::Game_BattleLog_ShareLimitNum);
  engine::Ref<HomeWindowPageBattleLog> self(this);
  OpenSharePopup(isMaxLog, [self, info, isMaxLog](const std::string& comment, bool isFriendOnly) {
    if (self == nullptr) return;
    self->m_server->Share(info->FileName(), isFriendOnly, comment, [self, info, isMaxLog](bool ok) {
      // On failure nothing has been changed yet, so there is nothing to undo.
      if (!ok || self == nullptr) return;
      // The earliest is taken before this log counts as shared.
      const InfoPtr stopped = isMaxLog ? EarliestSharedLog(self->State(LogType::Mine).Logs) : nullptr;
      info->SetIsShared(true);
      self->UpdateBanner(info);
      // Without the comparison, sharing the earliest log again would switch its own mark off right
      // after it was set.
      if (stopped != nullptr && stopped != info) {
        stopped->SetIsShared(false);
        self->UpdateBanner(stopped);
      }
    });
  });
}

// Passes the choice on through result and touches no log itself, which leaves all state changes to
// OnShareButton.
void HomeWindowPageBattleLog::OpenSharePopup(bool isMaxLog,
                                             std::function<void(const std::string& comment, bool isFriendOnly)> result) {
  WindowPageManager::CreateWindowAsync<BattleLogSharePopup>(
      SharePopupPath, [isMaxLog, result](engine::Ref<BattleLogSharePopup> popup) {
        if (popup == nullptr) return;
        popup->Setup(eMessage::INPUT_BATTLE_LOG_SHARE_COMMENT, std::string(),
                     ExtraDefine::GetDefineData(ExtraDefine::Int::Game_BattleLog_ShareCommentLimitNum), isMaxLog,
                     [result](const BattleLogSharePopup::Result& r) {
                       if (result) result(r.Comment, r.IsFriendOnly);
                     });
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                            WindowPageManager::ParentType::Main);
        }
      });
}

// Runs in three steps: the player confirms, the server agrees, and only then do the mark, the rows
// and the notice change. A refusal at either step leaves the log shared.
void HomeWindowPageBattleLog::OnUnshareButton(const InfoPtr& info) {
  if (info == nullptr) return;
  engine::Ref<HomeWindowPageBattleLog> self(this);
  OpenUnshareConfirm([self, info] {
    if (self == nullptr) return;
    self->m_server->Unshare(info->FileName(), [self, info](bool ok) {
      if (!ok || self == nullptr) return;
      info->SetIsShared(false);
      self->UpdateBanner(info);
      self->OpenUnsharedNotice();
    });
  });
}

void HomeWindowPageBattleLog::OpenUnshareConfirm(std::function<void()> onDecide) {
  // The order is counted from the page's own, or from 0 if it has none, so that the question lies
  // above the page.
  WindowMessagePopupManager::OpenBattleLogUnshareConfirm(GetSortingOrderOpt().value_or(0) + ConfirmOrderStep,
                                                         std::move(onDecide), nullptr);
}

void HomeWindowPageBattleLog::OpenUnsharedNotice() {
  WindowMessagePopupManager::OpenBattleLogUnshared(GetSortingOrderOpt().value_or(0) + ConfirmOrderStep);
}

// Sends likes whose current state differs from the last one handled. The callback runs after
// success or when there is nothing to send, but not after a failure.
void HomeWindowPageBattleLog::LikeBattleLogRequest(std::function<void()> callback) {
  std::vector<pav::api::LikeBattleLog> entries;
  // The nodes whose like changed, with the state they had, to put back if the request fails.
  std::vector<std::pair<InfoPtr, bool>> changed;
  for (const auto& tab : tabDatas) {
    for (const auto& node : tab.State->Nodes) {
      const InfoPtr& info = node->Info;
      // A like set and taken back between two flushes ends where it began and sends nothing.
      if (info->IsLiked() == info->IsOldLiked()) continue;
      // 1 stands for a like that was set, 2 for one that was taken back.
      entries.push_back({info->PlayerCode(), info->FileName(), info->IsLiked() ? 1 : 2});
      changed.emplace_back(info, info->IsOldLiked());
    }
  }
  for (const auto& tab : tabDatas) {
    // Done before the request goes out, so a second flush while it is under way does not send the
    // same likes again. If the player changes a like in the meantime, it differs from the old
    // state once more and goes out with the next flush.
    for (const auto& node : tab.State->Nodes) node->Info->SetIsOldLiked(node->Info->IsLiked());
  }
  if (entries.empty()) {
    if (callback) callback();
    return;
  }
  // If a new like fails, its old state returns to false while the current one is true, so the next
  // flush picks it up again.
  m_server->Like(entries, [changed, callback](bool ok) {
    if (ok) {
      if (callback) callback();
      return;
    }
    // Unsent likes stay pending for the next lazy point.
    for (const auto& [info, old] : changed) info->SetIsOldLiked(old);
  });
}

// Runs when the player selects the own logs and when the window has closed. The likes go first,
// but saving does not wait for their answer.
void HomeWindowPageBattleLog::ExecLazyTasks() {
  LikeBattleLogRequest(nullptr);
  BattleLogCache::Of(*UserData::Instance()).SaveReadedLog();
}

void HomeWindowPageBattleLog::SetFoldAll(bool isFold) {
  // The clamp keeps the index within the two tabs, whatever the current id holds.
  TabData& tab = tabDatas[static_cast<std::size_t>(std::clamp(m_currentTabId, 0, 1))];
  tab.State->IsAllFold = isFold;
  ShowPagePart(allShowButton, isFold);
  ShowPagePart(allFoldButton, !isFold);
  // Taken from the template, since there may be no row to ask; without a template the change is
  // immediate.
  const float duration = tab.BannerTemplate != nullptr ? tab.BannerTemplate->FoldAnimationDuration() : 0.f;
  // The fold is set on the nodes, so logs that have no row at the moment take it over too.
  for (const auto& node : tab.State->Nodes) node->SetFold(isFold, duration);
}

void HomeWindowPageBattleLog::ChangeDeckState(const InfoPtr& info) {
  if (info == nullptr) return;
  auto back = std::make_shared<HomeStateController::StateCmd>(HomeStateCmd::AddState::OpenBattleLog);
  // Carries the file name back, so that returning from the deck screen can reopen the window at
  // this log, as Open does with selectLogFile.
  back->SetSelectBattleLogFile(info->FileName());
  auto cmd = std::make_shared<DeckStateCmd>(std::make_shared<BattleLogTeamInfo>(info));
  // Attached before the state changes, because the deck screen needs to know the way back if the
  // player cancels.
  cmd->SetBackCmd(back);
  HomeScene::ChangeHomeState(cmd);
}
