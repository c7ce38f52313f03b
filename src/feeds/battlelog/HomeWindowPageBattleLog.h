/*
 * Declares the window that lists battle logs in two tabs, the player's own and the shared ones,
 * together with the server interface it sends requests through. UpdateInfos hands both lists to
 * the tabs, SelectTab decides which tab is on show, and row actions such as replay, share or
 * unshare reach the page with the InfoPtr of their log, so rows and page work on one and the same
 * object. Likes are gathered on the logs and go out together from ExecLazyTasks. Popups and replay
 * start in protected virtual methods and the server can be swapped, so both can be replaced
 * without changing the page logic.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "feeds/battlelog/BattleLogBanner.h"
#include "masterdata/messages/MessageData.h"
#include "server/records/game/BattleLogEndpoints.h"
#include "ui/lists/RowIconLoader.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"

class BattleLogInfo;
class CoroutineRunner;
class ToastFastObject;
class cToggleButtonGroup;

// The battle-log window's server calls; each answers done(true) on success, done(false) on a
// failure that the access layer has already handled.
class IBattleLogPageServer {
 public:
  virtual ~IBattleLogPageServer() = default;
  virtual void Share(const std::string& fileName, bool isFriendOnly, const std::string& comment,
                     std::function<void(bool)> done) = 0;
  virtual void Unshare(const std::string& fileName, std::function<void(bool)> done) = 0;
  virtual void Like(const std::vector<pav::api::LikeBattleLog>& entries, std::function<void(bool)> done) = 0;
  // Takes no done callback, so the page cannot learn from this call whether the update succeeded.
  virtual void UpdateReminder(int revisionSeconds, int revision) = 0;
};

// The calls over the access manager.
class BattleLogPageAccessServer : public IBattleLogPageServer {
 public:
  void Share(const std::string& fileName, bool isFriendOnly, const std::string& comment,
             std::function<void(bool)> done) override;
  void Unshare(const std::string& fileName, std::function<void(bool)> done) override;
  void Like(const std::vector<pav::api::LikeBattleLog>& entries, std::function<void(bool)> done) override;
  void UpdateReminder(int revisionSeconds, int revision) override;
};

// The battle-log window: the player's own logs and the feed of logs others shared.
class HomeWindowPageBattleLog : public engine::Cloneable<HomeWindowPageBattleLog, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/BattleLog/BattleLogDialog.prefab";
  static constexpr const char* SharePopupPath = "UI/BattleLog/BattleLogShareDialog";
  static constexpr int MessagePopupOrder = 1100;
  static constexpr int ConfirmOrderStep = 50;
  // The last whole day of age at which a log is still listed: 13 days 23 hours counts as 13 and
  // stays, exactly 14 days is expired.
  static constexpr int ExpireDays = 13;

  // The values index tabDatas, so Mine and Share must stay 0 and 1. Max is the number of tabs and
  // not a tab itself.
  enum class LogType : int { Mine = 0, Share = 1, Max = 2 };
  using InfoPtr = std::shared_ptr<BattleLogInfo>;
  using InfoList = std::vector<InfoPtr>;
  using NodePtr = std::shared_ptr<BattleLogBannerNode>;

  // Rows load their team's icons one row at a time, on the window's routines.
  using BannerLoader = RowIconLoader<BattleLogBanner, BattleLogBannerNode, HomeWindowPageBattleLog, true>;
  using BannerLoaderQueue = RowIconLoaderQueue<BannerLoader>;

  using LoaderQueue = BannerLoaderQueue;
  struct TabState {
    // The list as it was handed over, expired logs included, because those still count towards the
    // share limit.
    InfoList Logs;
    // What the tab lists: Logs without the expired ones, newest first. Logs aged 13 days 23 hours,
    // 14 days and 1 hour leave two nodes, with the 1-hour log in front.
    std::vector<NodePtr> Nodes;
    bool IsAllFold = false;
    // The field bears the name of the queue's type alias, so inside this struct the type has to be
    // written as LoaderQueue. One name may not mean both a type and a member within the same
    // class.
    std::shared_ptr<LoaderQueue> BannerLoaderQueue = std::make_shared<LoaderQueue>();
  };

  struct TabData {
    engine::Ref<cPoolingScroll> Scroll;
    engine::Ref<BattleLogBanner> BannerTemplate;
    engine::Ref<engine::GameObject> Attention;
    // Copying a TabData copies only this pointer, so both copies see the same lists, fold flag and
    // queue until one of them is given a new TabState.
    std::shared_ptr<TabState> State = std::make_shared<TabState>();
  };

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::GameObject> emptyText;
  engine::Ref<engine::GameObject> allShowButton;
  engine::Ref<engine::GameObject> allFoldButton;
  std::array<TabData, 2> tabDatas;
  engine::Ref<ToastFastObject> fastToast;
  engine::Ref<cToggleButtonGroup> m_toggleButtonGroup;
  int m_currentTabId = 0;
  int m_currentVersion = 0;

  HomeWindowPageBattleLog();
  HomeWindowPageBattleLog(const HomeWindowPageBattleLog& other);

  // Opens the window over a panel back once the cache has both lists.
  static void Open(std::optional<std::string> selectLogFile);

  void Setup(const InfoList& battleLogs, const InfoList& shareBattleLogs, const std::optional<std::string>& selectLogFile);
  void UpdateInfos(const InfoList& battleLogs, const InfoList& shareBattleLogs, bool clearLoaderQueue);
  // A file name that is found wins over selectTabId, and the own list goes before the shared one:
  // asking for tab 1 with a file that is in both lists ends on tab 0. With an unknown file name
  // the requested tab stays.
  void SelectTab(int selectTabId, const std::optional<std::string>& selectLogFile, bool forceSetup);
  void OnSelectTab(int tabId);
  void SetupContent(const std::optional<std::string>& selectLogFile, int tab);
  void SetupBanner(engine::Ref<BattleLogBanner> banner, const NodePtr& node);
  void OnReplay(const InfoPtr& info);
  void OnCanNotReplay();
  void PlayToast(const std::string& text);
  void ShowMessagePopup(const MessageData& message);
  void SetReaded(const InfoPtr& info);
  void UpdateAttention(int tabId);
  void OnShareButton(const InfoPtr& info);
  void OnUnshareButton(const InfoPtr& info);
  void LikeBattleLogRequest(std::function<void()> callback);
  // Sends the likes that differ from the state last sent, so a like set and taken back in between
  // costs no request. The sent state is recorded before the answer arrives and put back on
  // failure, which makes the next call send the like again.
  void ExecLazyTasks();
  void SetFoldAll(bool isFold);
  // Showing all rows means folding none, hence false.
  void OnAllShowButton() { SetFoldAll(false); }
  void OnAllCloseButton() { SetFoldAll(true); }
  // The row that shows the log now, if any.
  engine::Ref<BattleLogBanner> GetBannerByInfo(const InfoPtr& info) const;
  void UpdateBanner(const InfoPtr& info);
  void OnDeckCopyButton(const InfoPtr& info) { ChangeDeckState(info); }
  void ChangeDeckState(const InfoPtr& info);

  // From 14 whole days on the game clock.
  static bool IsExpired(engine::DateTime createdAt, engine::DateTime now);
  // The own shared log with the earliest shared time; one without counts as the latest.
  static InfoPtr EarliestSharedLog(const InfoList& logs);

  // The type is used as an index without a range check, so LogType::Max must not be passed.
  TabState& State(LogType type) { return *tabDatas[static_cast<std::size_t>(type)].State; }
  void SetServer(std::shared_ptr<IBattleLogPageServer> server) { m_server = std::move(server); }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Update() override;
  void ActFinishCloseFunction() override;
  // The share dialog; result runs with the comment and audience.
  virtual void OpenSharePopup(bool isMaxLog, std::function<void(const std::string& comment, bool isFriendOnly)> result);
  // onDecide carries the unsharing itself, so an override that does not run it leaves the log
  // shared.
  virtual void OpenUnshareConfirm(std::function<void()> onDecide);
  virtual void OpenUnsharedNotice();
  virtual void StartReplay(const InfoPtr& info);

 private:
  engine::Rect TemplateRect(int tab) const;
  NodePtr FindNode(int tab, const std::string& fileName) const;

  std::shared_ptr<IBattleLogPageServer> m_server = std::make_shared<BattleLogPageAccessServer>();
};
