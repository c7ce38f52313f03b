/*
 * Menu buttons and the home-entry chores, written against the services behind MenuChoreServices,
 * which answer through callbacks or as routines. The date change runs its steps strictly one after
 * another: payments, missions, login bonus, flags, each nested routine being yielded so that it
 * ends before the next starts. Where a service only offers callbacks, the routine shares a Mark
 * with them and yields until it changes. The caller's continuation travels along as a callback,
 * and early exits and failures have to run it too, or the home flow would stall.
 */
#include <memory>
#include <utility>

#include "account/analytics/TrackingService.h"
#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "boot/SceneServices.h"
#include "boot/chores/MenuChoreServices.h"
#include "boot/jumps/IStateCommandFactory.h"
#include "boot/jumps/StateCommandBuilder.h"
#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateController.h"
#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/MissionNotices.h"

namespace {

// Each way out of ShowNews has to pair its raise with one lowering, or the cover stays up.
void Connecting(bool set) { SceneServices::Covers().SetActiveCover(CoverType::Connecting, set); }

// A mark a routine waits on while a callback it handed out has not come.
struct Mark {
  // Shared by the routine and its callback through a shared_ptr, so it stays valid whichever of
  // them lives longer.
  bool set = false;
};

}  // namespace

// ---- buttons

void WindowStateController::ShowNews(bool isShowErrorDialog) {
  // Raised before the first request and lowered on four roads: no page, news failed, banners
  // failed, or both loaded.
  Connecting(true);
  // The callbacks may run later, so they hold this Ref and test it before use.
  engine::Ref<WindowStateController> self(this);
  MenuChoreServices::Neighbours().CreateNewsPage(
      [self, isShowErrorDialog](std::shared_ptr<IMenuNewsPage> page) {
        IMenuChoreNeighbours& neighbours = MenuChoreServices::Neighbours();
        neighbours.UpdateNews(
            [self, page] {
              MenuChoreServices::Neighbours().UpdateBanners(
                  [self, page] {
                    Connecting(false);
                    IMenuChoreNeighbours& n = MenuChoreServices::Neighbours();
                    // Read only here, after both updates have answered.
                    const std::vector<MenuNewsEntry> news = n.GetNewsDataList();
                    n.SetLogNews(news);
                    if (self != nullptr && self->OnNoticeOpenEnd) self->OnNoticeOpenEnd(news);
                    std::vector<MenuBanner> banners;
                    for (const MenuBanner& banner : n.GetTermBannerDataList())
                      if (banner.location == BannerLocation::News) banners.push_back(banner);
                    page->Setup(news, banners);
                    // The page stores the click callback, so a shared_ptr captured in it would
                    // make the page own itself and never be freed.
                    std::weak_ptr<IMenuNewsPage> weakPage = page;
                    page->SetBannerClick([self, weakPage](const MenuBanner& banner) {
                      StateCommandFactory factory;
                      WindowStateManager::Cmd cmd =
                          StateCommandBuilder::BuildStateCommand(banner.transition, factory, banner.option);
                      // The page closes even when the banner yields no command, and before any
                      // state change is asked for.
                      if (std::shared_ptr<IMenuNewsPage> open = weakPage.lock()) open->Close();
                      // Some targets (addresses, unknown categories) make no menu command.
                      if (cmd == nullptr) return;
                      cmd->Option = banner.option;
                      std::shared_ptr<WindowStateManager> manager = self != nullptr ? self->GetStateManager() : nullptr;
                      if (manager != nullptr) manager->ChangeState(cmd);
                    });
                    // Opened last, once the content and the click callback are in place.
                    page->Open();
                  },
                  [] { Connecting(false); });
            },
            [isShowErrorDialog] {
              Connecting(false);
              // Only a failed news update can raise this popup; a failed banner update just lowers
              // the cover.
              if (isShowErrorDialog) {
                MenuChoreServices::Dialogs().OpenOkPopup(NewsErrorSortingOrder, eMessage::COMMON_NULL_DATA, {}, nullptr,
                                                         nullptr);
              }
            });
      },
      // No page was made (one is open or waiting, or the menu state changed): the cover goes too.
      [] { Connecting(false); });
}

void WindowStateController::OnPresentButton() {
  engine::Ref<WindowStateController> self(this);
  MenuChoreServices::Neighbours().OpenPresentPage([self](int presentsLeft) {
    // The listener is looked up when the page has opened, not when the button was pressed.
    if (self != nullptr && self->OnPresentOpenEnd) self->OnPresentOpenEnd(presentsLeft);
  });
}

void WindowStateController::OnItemListButton() {
  // The item list is a state of the Other menu, so without a manager there is nothing to switch
  // and the press is only logged.
  std::shared_ptr<WindowStateManager> manager = GetStateManager();
  if (manager == nullptr) {
    engine::Debug::LogWarning("menu: no state manager for the item list");
    return;
  }
  manager->ChangeState(std::make_shared<OtherStateCmd>(OtherStateCmd::MainState::Item, false, nullptr));
}

void WindowStateController::OpenBattleLog(std::optional<std::string> selectLogFile) {
  // Captures nothing of the controller, only the optional file to select, which is passed on as it
  // came.
  MenuChoreServices::Neighbours().LoadBattleLogInfos(
      [selectLogFile](std::vector<MenuBattleLogInfo> infos, std::vector<MenuBattleLogInfo> shareInfos) {
        MenuChoreServices::Neighbours().OpenBattleLogPage(std::move(infos), std::move(shareInfos), selectLogFile);
      });
}

void WindowStateController::ShowOptionButton() { MenuChoreServices::Dialogs().OpenOptionPage(); }

// ---- home entry

bool WindowStateController::ShouldExecuteDateChangeProcess() {
  // A missing timestamp counts as due. Otherwise the game day decides, not the calendar day:
  // stamped on the 10th at 05:00, it is still not due on the 11th at 04:59, but is at 05:00.
  const std::optional<engine::DateTime> last = ClientTime::TryGetTimestamp(LoginBonusTimestampKey);
  return !last || ClientTime::IsAheadDateInGame(*last);
}

// When nothing is due, complete runs directly; otherwise ShowLoginBonus takes charge of it, so it
// can run before this routine has ended.
engine::Routine WindowStateController::DateChangeProcess(std::function<void()> complete) {
  IMenuChoreNeighbours& neighbours = MenuChoreServices::Neighbours();
  if (ShouldExecuteDateChangeProcess()) {
    // Stamped before any request, so a later failure does not make the same game day due again.
    ClientTime::UpdateTimestampByNow(LoginBonusTimestampKey);
    UserData::Instance()->FriendState.ClearNotFollowingFriends();
    // Forgotten only on a new game day. A run caused by ShouldLoginBonusApi on the same day keeps
    // the ids and adds to them.
    neighbours.ClearTodayAcceptedLoginBonusSheetIds();
  } else if (!neighbours.ShouldLoginBonusApi()) {
    if (auto notices = IMissionNotices::Bound()) notices->SetStop(false);
    // Nothing to do is still an end: the caller's flow goes on.
    if (complete) complete();
    co_return;
  }
  MenuChoreServices::Neighbours().ClearLoginBonusCache();

  // This raw pointer is used only up to the next yield; after the yields the owner is fetched
  // again.
  TemporaryData::CheckRecomendData* recommend = nullptr;
  if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) recommend = &temporary->CheckRecomend();
  const bool newRecommended = recommend != nullptr && recommend->CheckRecomend();
  if (recommend != nullptr && !newRecommended) recommend->SetBeforeRecomend();

  {
    engine::Routine payments = ResumeIncompletePayments();
    co_yield std::move(payments);
  }

  // Cleared once ahead of the loop, not once per category.
  UserData::Instance()->MissionState.Clear();
  // Stays on across all seven requests and is taken back only after the last one has ended.
  if (auto notices = IMissionNotices::Bound()) notices->SetExclude(true);
  for (int category = 1; category <= 7; ++category) {
    engine::Routine missions = MenuChoreServices::Server().GetMissions(category);
    co_yield std::move(missions);
  }
  if (auto notices = IMissionNotices::Bound()) {
    notices->SetExclude(false);
    // Holds the notices while the login bonus pages show; afterPages restarts them.
    notices->SetStop(true);
  }

  {
    // Named before it is yielded: the compiler mishandles lambda temporaries in a yield.
    std::function<void()> afterPages = [complete] {
      // Notices restart before the caller goes on, and the service is looked up at that moment
      // because the pages may close much later.
      if (auto notices = IMissionNotices::Bound()) notices->Restart();
      if (complete) complete();
    };
    engine::Routine loginBonus = ShowLoginBonus(std::move(afterPages));
    co_yield std::move(loginBonus);
  }
  {
    // Does not wait for the pages to close: ShowLoginBonus ends once the update request has.
    engine::Routine flags = MenuChoreServices::Server().GetFlagList();
    co_yield std::move(flags);
  }

  if (!newRecommended) {
    // The snapshot's owner may have gone with the scene meanwhile.
    if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetAfterRecomend();
  }
}

// The callback goes to the pages when the update answers, and is called here when it does not, so
// one of the two roads always takes it.
engine::Routine WindowStateController::ShowLoginBonus(std::function<void()> callback) {
  {
    engine::Routine player = MenuChoreServices::Server().GetPlayer();
    co_yield std::move(player);
  }
  const std::vector<int> inTermIds = MenuChoreServices::Neighbours().GetIsInTermEventLoginBonusIds();
  auto answered = std::make_shared<bool>(false);
  std::function<void(std::vector<ServerData::LoginBonusStatus>)> onSheets =
      [inTermIds, callback, answered](std::vector<ServerData::LoginBonusStatus> sheets) {
        *answered = true;
        IMenuChoreNeighbours& neighbours = MenuChoreServices::Neighbours();
        for (const ServerData::LoginBonusStatus& sheet : sheets) {
          neighbours.SetLoginBonusStamp(sheet);
          // Only progress that grew is tracked: a sheet going from 1 to 2 sends an event, one
          // staying at 2 does not.
          if (sheet.prev_progress < sheet.progress) TrackingService::SendLoginBonusEvent(sheet.sheet_id, sheet.progress);
        }
        neighbours.AddTodayAcceptedLoginBonusSheetIds(inTermIds);
        neighbours.ShowLoginBonusPages(std::move(sheets), callback);
      };
  {
    engine::Routine update = MenuChoreServices::Server().UpdateLoginBonus(std::move(onSheets));
    co_yield std::move(update);
  }
  // A failed update shows no pages; the caller's flow still goes on.
  if (!*answered && callback) callback();
}

engine::Routine WindowStateController::ShowEveryonesKillEventReward(EveryonesKillEventData eventData,
                                                                    std::function<void()> callback) {
  // This mark works the other way round from the rest: it starts set, and either answer clears it.
  auto receiving = std::make_shared<Mark>();
  auto failed = std::make_shared<Mark>();
  receiving->set = true;
  const int id = eventData.ID;
  MenuChoreServices::Server().ReceiveEveryoneKillEventData(
      "login", eventData.EventId,
      [receiving, id](std::shared_ptr<ServerData::SubdueRaidResponseData> answer) {
        // The session must be set up before the mark falls, because GetNewReward is asked as soon
        // as the wait ends.
        MenuChoreServices::KillEvent().SetupEveryonesKillSession(id, std::move(answer));
        receiving->set = false;
      },
      // The access layer has shown its error; without a confirmed answer there is nothing new.
      [receiving, failed] {
        failed->set = true;
        receiving->set = false;
      });
  while (receiving->set) co_yield nullptr;

  // After a failure the rewards are not even asked for, so ones left from before cannot be shown.
  const std::vector<EveryonesKillReceiveReward> rewards =
      failed->set ? std::vector<EveryonesKillReceiveReward>{} : MenuChoreServices::KillEvent().GetNewReward();
  if (rewards.empty()) {
    if (callback) callback();
    co_return;
  }

  auto closed = std::make_shared<Mark>();
  // Covers only the time until the popup is created; the wait below lasts until it is closed.
  SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
  MenuChoreServices::KillEvent().OpenRewardPopup(
      rewards, eMessage::QUEST_KILL_EVENT_GET_REWARD, RewardPopupSortingOrder,
      [] { SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false); }, [closed] { closed->set = true; });
  while (!closed->set) co_yield nullptr;
  if (callback) callback();
}

engine::Routine WindowStateController::ResumeIncompletePayments() {
  auto listed = std::make_shared<std::vector<ServerData::PaymentData>>();
  {
    std::function<void(std::vector<ServerData::PaymentData>)> onList = [listed](std::vector<ServerData::PaymentData> got) {
      *listed = std::move(got);
    };
    engine::Routine request = MenuChoreServices::Server().GetIncompletePayments(std::move(onList));
    co_yield std::move(request);
  }
  // Stays empty if the request ended without calling onList, and the routine then ends without a
  // popup.
  const std::vector<ServerData::PaymentData> payments = *listed;
  if (payments.empty()) co_return;

  auto pressed = std::make_shared<Mark>();
  MenuChoreServices::Dialogs().OpenOkPopup(
      PaymentDialogSortingOrder, eMessage::INCOMPLETE_PAYMENT_COUNT, {static_cast<int>(payments.size())},
      [pressed] { pressed->set = true; }, nullptr);
  while (!pressed->set) co_yield nullptr;

  auto finished = std::make_shared<int>(0);
  const std::function<void(bool)> count = [finished](bool ok) {
    if (ok) ++*finished;
  };
  // Finished one at a time. Types other than these two are skipped but were counted in the first
  // popup: gacha, point and shop announce 3 and finish at most 2.
  for (const ServerData::PaymentData& payment : payments) {
    if (payment.productType == "shop") {
      engine::Routine finish = MenuChoreServices::Server().FinishPayment(payment.paymentId, count);
      co_yield std::move(finish);
    } else if (payment.productType == "gacha") {
      engine::Routine finish = MenuChoreServices::Server().FinishPaymentGacha(payment.paymentId, count);
      co_yield std::move(finish);
    }
  }

  // The first popup waits for OK, this one only until it has opened, so the routine can end while
  // it is still on screen.
  auto opened = std::make_shared<Mark>();
  MenuChoreServices::Dialogs().OpenOkPopup(PaymentDialogSortingOrder, eMessage::COMPLETE_PAYMENT_COUNT, {*finished}, nullptr,
                                           [opened] { opened->set = true; });
  while (!opened->set) co_yield nullptr;
}
