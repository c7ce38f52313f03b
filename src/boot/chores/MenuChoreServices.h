#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/states/events/EveryonesKillSessionData.h"
#include "engine/tasks/Routine.h"
#include "foundation/messages/eMessage.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/tables/cTextTables.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/PaymentRecords.h"
#include "server/records/client/PresentResponseData.h"

// What the menu-state chores (header and footer buttons, the home-entry processes) call of other
// subsystems, behind two narrow interfaces found through the service locator: the parts the
// client's own (server calls, canned dialogs, the option page) and the screens and states of the
// missions, news and event subsystems (their neighbours). Nothing bound: the lookup
// logs the service's name and answers a service that does nothing and reports failure.

// Server calls. Each routine ends when its request has ended either way; the access layer
// handles the errors (dialogs, resends), so the chores only see success or its absence.
class IMenuChoreServer {
 public:
  static constexpr const char* kServiceName = "menu-chore server calls";
  virtual ~IMenuChoreServer() = default;
  // onAnswer gets the listed payments; a request without answer gives the empty list.
  virtual engine::Routine GetIncompletePayments(std::function<void(std::vector<ServerData::PaymentData>)> onAnswer) = 0;
  // Errors ignored; done(true) on success.
  virtual engine::Routine FinishPayment(std::string paymentId, std::function<void(bool)> done) = 0;
  virtual engine::Routine FinishPaymentGacha(std::string paymentId, std::function<void(bool)> done) = 0;
  virtual engine::Routine GetMissions(int categoryId) = 0;
  // The modules "stamina", "composition", "experience" and "farming".
  virtual engine::Routine GetPlayer() = 0;
  // onSuccess gets the answer's sheets in order.
  virtual engine::Routine UpdateLoginBonus(std::function<void(std::vector<ServerData::LoginBonusStatus>)> onSuccess) = 0;
  virtual engine::Routine GetFlagList() = 0;
  // Queues the event-progress confirmation; exactly one of the two is called once it has ended.
  virtual void ReceiveEveryoneKillEventData(
      std::string scene, int eventId, std::function<void(std::shared_ptr<ServerData::SubdueRaidResponseData>)> onSuccess,
      std::function<void()> onFailure) = 0;
};

// Canned dialogs and pages the client has.
class IMenuChoreDialogs {
 public:
  static constexpr const char* kServiceName = "menu-chore dialogs";
  virtual ~IMenuChoreDialogs() = default;
  // An OK popup with the formatted message at that sorting order, panel-back adjunct on the main
  // page parent; onOk when its OK is pressed, onOpened once it is open.
  virtual void OpenOkPopup(int sortingOrder, eMessage message, cMessageExpand::Args args, std::function<void()> onOk,
                           std::function<void()> onOpened) = 0;
  // The option page outside the title (title voice off), dropped if the menu state changes.
  virtual void OpenOptionPage() = 0;
};

// One news entry and one banner, as the chores read them.
class INewsData;
struct MenuNewsEntry {
  int id = 0;
  std::string title;
  // The entry the news window shows.
  std::shared_ptr<INewsData> data;
};
struct MenuBanner {
  BannerLocation location = BannerLocation::None;
  TransitionCategory transition{};
  std::optional<std::string> option;
  std::string imagePath;
};
// A battle-log entry of the account's own or the shared list.
class BattleLogInfo;
struct MenuBattleLogInfo {
  std::string logFile;
  // The cache's entry the window shows.
  std::shared_ptr<BattleLogInfo> info;
};
// The news list page as the chores drive it.
class IMenuNewsPage {
 public:
  virtual ~IMenuNewsPage() = default;
  virtual void Setup(const std::vector<MenuNewsEntry>& news, const std::vector<MenuBanner>& banners) = 0;
  virtual void SetBannerClick(std::function<void(const MenuBanner&)> onBannerClick) = 0;
  // Panel-back adjunct on the main page parent.
  virtual void Open() = 0;
  virtual void Close() = 0;
};

// Screens and states of the missions, news, presents, battle-log and event subsystems.
class IMenuChoreNeighbours {
 public:
  static constexpr const char* kServiceName = "menu-chore neighbours (news, presents, battle log, login bonus)";
  virtual ~IMenuChoreNeighbours() = default;

  // News and banners: refresh, then read.
  virtual void UpdateNews(std::function<void()> onComplete, std::function<void()> onError) = 0;
  // The banners and the present box have no stand-in: a neighbour that does not bring them
  // reports the refresh failed, lists none and opens nothing (logged).
  virtual void UpdateBanners(std::function<void()> onComplete, std::function<void()> onError);
  virtual std::vector<MenuNewsEntry> GetNewsDataList() = 0;
  virtual std::vector<MenuBanner> GetTermBannerDataList() { return {}; }
  virtual void SetLogNews(const std::vector<MenuNewsEntry>& news) = 0;
  // Creates "UI/News/News_List" with the loading-text cover while it loads: onCreated with the
  // page, or onNotCreated when one is open or waiting to open, or the menu state changed.
  virtual void CreateNewsPage(std::function<void(std::shared_ptr<IMenuNewsPage>)> onCreated,
                              std::function<void()> onNotCreated) = 0;

  // Creates, sets up and opens "UI/Present/Present_List" unless one is open or waiting; its
  // open end reports the presents left to receive.
  virtual void OpenPresentPage(std::function<void(int presentsLeft)> onOpenEnd);

  // Loads the battle-log lists, then creates, sets up and opens "UI/BattleLog/BattleLogDialog".
  virtual void LoadBattleLogInfos(
      std::function<void(std::vector<MenuBattleLogInfo> infos, std::vector<MenuBattleLogInfo> shareInfos)> onCompleted) = 0;
  virtual void OpenBattleLogPage(std::vector<MenuBattleLogInfo> infos, std::vector<MenuBattleLogInfo> shareInfos,
                                 std::optional<std::string> selectLogFile) = 0;

  // Login bonus.
  virtual bool ShouldLoginBonusApi() = 0;
  virtual void ClearTodayAcceptedLoginBonusSheetIds() = 0;
  virtual void ClearLoginBonusCache() = 0;
  virtual std::vector<int> GetIsInTermEventLoginBonusIds() = 0;
  virtual void SetLoginBonusStamp(const ServerData::LoginBonusStatus& status) = 0;
  virtual void AddTodayAcceptedLoginBonusSheetIds(const std::vector<int>& ids) = 0;
  // Shows the login-bonus pages for the sheets, then runs callback.
  virtual void ShowLoginBonusPages(std::vector<ServerData::LoginBonusStatus> sheets, std::function<void()> callback) = 0;
};

// The everyone's-kill event's progress and the home's reward popup for what it newly granted.
class IMenuChoreKillEvent {
 public:
  static constexpr const char* kServiceName = "menu-chore everyone's-kill progress and reward popup";
  virtual ~IMenuChoreKillEvent() = default;
  virtual void SetupEveryonesKillSession(int id, std::shared_ptr<ServerData::SubdueRaidResponseData> data) = 0;
  virtual std::vector<EveryonesKillReceiveReward> GetNewReward() = 0;
  // The reward popup over the main page parent at that order, window type None: onCreated once
  // it is made, onClosed when it closes.
  virtual void OpenRewardPopup(const std::vector<EveryonesKillReceiveReward>& rewards, eMessage message, int sortingOrder,
                               std::function<void()> onCreated, std::function<void()> onClosed) = 0;
};

class MenuChoreServices {
 public:
  static IMenuChoreServer& Server();
  static IMenuChoreDialogs& Dialogs();
  static IMenuChoreNeighbours& Neighbours();
  static IMenuChoreKillEvent& KillEvent();
};

// The real server calls over the access manager.
class ClientMenuChoreServer : public IMenuChoreServer {
 public:
  engine::Routine GetIncompletePayments(std::function<void(std::vector<ServerData::PaymentData>)> onAnswer) override;
  engine::Routine FinishPayment(std::string paymentId, std::function<void(bool)> done) override;
  engine::Routine FinishPaymentGacha(std::string paymentId, std::function<void(bool)> done) override;
  engine::Routine GetMissions(int categoryId) override;
  engine::Routine GetPlayer() override;
  engine::Routine UpdateLoginBonus(std::function<void(std::vector<ServerData::LoginBonusStatus>)> onSuccess) override;
  engine::Routine GetFlagList() override;
  void ReceiveEveryoneKillEventData(std::string scene, int eventId,
                                    std::function<void(std::shared_ptr<ServerData::SubdueRaidResponseData>)> onSuccess,
                                    std::function<void()> onFailure) override;
};

// The real dialogs: the canned OK popup and the option page.
class ClientMenuChoreDialogs : public IMenuChoreDialogs {
 public:
  void OpenOkPopup(int sortingOrder, eMessage message, cMessageExpand::Args args, std::function<void()> onOk,
                   std::function<void()> onOpened) override;
  void OpenOptionPage() override;
};
