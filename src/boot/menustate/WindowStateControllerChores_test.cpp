/*
 * Runs the menu chores against fakes bound in place of the server, dialogs and neighbouring pages.
 * The fakes record what they were asked and mostly answer inside the call, so a routine can end
 * within a few steps of the test world. Where a test must look at the state in between, the fake
 * keeps the callback and the test calls it later, as with the kill event answer, the closing of
 * the reward popup and the end of the login bonus pages. Several tests walk a table of cases over
 * one fixture, so they reset the recordings they compare before each case.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "boot/BootTestSupport.h"
#include "boot/chores/MenuChoreServices.h"
#include "boot/menustate/WindowStateController.h"
#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "missions/missions/MissionNoticesService.h"
#include "missions/missions/MissionNotificationManager.h"

namespace {

using engine::DateTime;
using ServerData::LoginBonusStatus;
using ServerData::PaymentData;

// The first two cases sit one minute either side of the 05:00 border. The second also passes
// midnight, which alone must not make a new game day, and the last stays within one day.
TEST(DateChangeRuleTest, GameDaysBeginAtFive) {
  struct Case {
    DateTime stamped;
    DateTime now;
    bool holds;
  };
  const Case cases[] = {
      {DateTime(2024, 5, 10, 4, 59, 0), DateTime(2024, 5, 10, 5, 0, 0), true},
      {DateTime(2024, 5, 10, 5, 0, 0), DateTime(2024, 5, 11, 4, 59, 0), false},
      {DateTime(2024, 5, 10, 5, 0, 0), DateTime(2024, 5, 11, 5, 0, 0), true},
      {DateTime(2024, 5, 10, 12, 0, 0), DateTime(2024, 5, 10, 23, 0, 0), false},
  };
  for (const Case& c : cases) {
    // A new world for each case, since the next line expects that no timestamp is left from the
    // case before.
    engine::testing::World world;
    EXPECT_TRUE(WindowStateController::ShouldExecuteDateChangeProcess()) << "no timestamp yet";
    // The stamp takes the current game time, so the clock is set before stamping and moved on
    // afterwards.
    masterdata_test::SetGameNow(c.stamped);
    ClientTime::UpdateTimestampByNow(WindowStateController::LoginBonusTimestampKey);
    masterdata_test::SetGameNow(c.now);
    EXPECT_EQ(WindowStateController::ShouldExecuteDateChangeProcess(), c.holds)
        << c.stamped.ToString() << " -> " << c.now.ToString();
  }
}

// Answers every request at once and records it, in order.
class FakeServer : public IMenuChoreServer {
 public:
  engine::Routine GetIncompletePayments(std::function<void(std::vector<PaymentData>)> onAnswer) override {
    calls.push_back("payments");
    // Answers before the routine ends, so the caller finds the list filled when its yield returns.
    onAnswer(payments);
    co_return;
  }
  engine::Routine FinishPayment(std::string paymentId, std::function<void(bool)> done) override {
    calls.push_back("finish shop " + paymentId);
    // Reports failure for the one payment named in failingPayment and success for others.
    done(paymentId != failingPayment);
    co_return;
  }
  engine::Routine FinishPaymentGacha(std::string paymentId, std::function<void(bool)> done) override {
    calls.push_back("finish gacha " + paymentId);
    done(paymentId != failingPayment);
    co_return;
  }
  engine::Routine GetMissions(int categoryId) override {
    // Writes the exclude flag as it stands at the moment of the request, so the expected list
    // proves it for each category separately.
    calls.push_back("missions " + std::to_string(categoryId) + (MissionNotificationManager::IsExclude() ? " excluded" : ""));
    co_return;
  }
  engine::Routine GetPlayer() override {
    calls.push_back("player");
    co_return;
  }
  engine::Routine UpdateLoginBonus(std::function<void(std::vector<LoginBonusStatus>)> onSuccess) override {
    calls.push_back("login bonus");
    // A failed update is played by ending without calling onSuccess, which is how ShowLoginBonus
    // recognises it.
    if (loginBonusSucceeds) onSuccess(sheets);
    co_return;
  }
  engine::Routine GetFlagList() override {
    calls.push_back("flags");
    co_return;
  }
  // Unlike the routines above, this only stores the callbacks, so the test chooses when the answer
  // comes and which one it is.
  void ReceiveEveryoneKillEventData(std::string scene, int eventId,
                                    std::function<void(std::shared_ptr<ServerData::SubdueRaidResponseData>)> onSuccess,
                                    std::function<void()> onFailure) override {
    calls.push_back("kill " + scene + " " + std::to_string(eventId));
    killSuccess = std::move(onSuccess);
    killFailure = std::move(onFailure);
  }

  std::vector<std::string> calls;
  std::vector<PaymentData> payments;
  std::string failingPayment;
  bool loginBonusSucceeds = true;
  std::vector<LoginBonusStatus> sheets;
  std::function<void(std::shared_ptr<ServerData::SubdueRaidResponseData>)> killSuccess;
  std::function<void()> killFailure;
};

// Presses OK at once; records each popup as "order message args...".
class FakeDialogs : public IMenuChoreDialogs {
 public:
  // Calls onOpened and then onOk before returning, so a routine waiting on either mark finds it
  // already set and does not have to yield.
  void OpenOkPopup(int sortingOrder, eMessage message, cMessageExpand::Args args, std::function<void()> onOk,
                   std::function<void()> onOpened) override {
    // Two finished payments therefore read "2921 117 2": sorting order, message number, then the
    // arguments.
    std::string entry = std::to_string(sortingOrder) + " " + std::to_string(static_cast<int>(message));
    for (const auto& arg : args) entry += " " + engine::text::FormatArgs("{0}", std::array<engine::text::FormatArg, 1>{arg});
    popups.push_back(entry);
    if (onOpened) onOpened();
    if (onOk) onOk();
  }
  void OpenOptionPage() override { ++options; }
  std::vector<std::string> popups;
  int options = 0;
};

// Keeps what it was given and counts opens and closes; the stored click lets a test press a banner
// itself.
class FakeNewsPage : public IMenuNewsPage {
 public:
  void Setup(const std::vector<MenuNewsEntry>& n, const std::vector<MenuBanner>& b) override {
    news = n;
    banners = b;
  }
  void SetBannerClick(std::function<void(const MenuBanner&)> onBannerClick) override { click = std::move(onBannerClick); }
  void Open() override { ++opens; }
  void Close() override { ++closes; }
  std::vector<MenuNewsEntry> news;
  std::vector<MenuBanner> banners;
  std::function<void(const MenuBanner&)> click;
  int opens = 0;
  int closes = 0;
};

// Plays two services in one object, so the fixture binds the same instance under both interfaces.
class FakeNeighbours : public IMenuChoreNeighbours, public IMenuChoreKillEvent {
 public:
  void UpdateNews(std::function<void()> onComplete, std::function<void()> onError) override {
    // Exactly one of the two callbacks runs, and before the call returns.
    newsOk ? onComplete() : onError();
  }
  void UpdateBanners(std::function<void()> onComplete, std::function<void()> onError) override {
    bannersOk ? onComplete() : onError();
  }
  std::vector<MenuNewsEntry> GetNewsDataList() override { return news; }
  std::vector<MenuBanner> GetTermBannerDataList() override { return banners; }
  void SetLogNews(const std::vector<MenuNewsEntry>& n) override { logged = n.size(); }
  void CreateNewsPage(std::function<void(std::shared_ptr<IMenuNewsPage>)> onCreated,
                      std::function<void()> onNotCreated) override {
    if (pageMade) {
      // Hands out the shared page member, which a test can replace beforehand and inspect
      // afterwards.
      onCreated(page);
    } else {
      onNotCreated();
    }
  }
  void OpenPresentPage(std::function<void(int)> onOpenEnd) override { onOpenEnd(presentsLeft); }
  void LoadBattleLogInfos(
      std::function<void(std::vector<MenuBattleLogInfo>, std::vector<MenuBattleLogInfo>)> done) override {
    // One own log against two shared ones, so that swapped lists would show as "2/1" instead of
    // "1/2".
    done({{"own.log", nullptr}}, {{"shared.log", nullptr}, {"other.log", nullptr}});
  }
  void OpenBattleLogPage(std::vector<MenuBattleLogInfo> infos, std::vector<MenuBattleLogInfo> shareInfos,
                         std::optional<std::string> selectLogFile) override {
    // A dash stands for no selected file.
    battleLog = std::to_string(infos.size()) + "/" + std::to_string(shareInfos.size()) + " " + selectLogFile.value_or("-");
  }
  bool ShouldLoginBonusApi() override { return loginBonusDue; }
  void ClearTodayAcceptedLoginBonusSheetIds() override { accepted.clear(); }
  void ClearLoginBonusCache() override { ++cacheClears; }
  std::vector<int> GetIsInTermEventLoginBonusIds() override { return {31, 32}; }
  void SetLoginBonusStamp(const LoginBonusStatus& status) override { stamps.push_back(status.sheet_id); }
  void AddTodayAcceptedLoginBonusSheetIds(const std::vector<int>& ids) override {
    accepted.insert(accepted.end(), ids.begin(), ids.end());
  }
  void ShowLoginBonusPages(std::vector<LoginBonusStatus> sheets, std::function<void()> callback) override {
    shownSheets = sheets.size();
    // Kept rather than called, so the pages count as open until the test runs pagesDone.
    pagesDone = std::move(callback);
  }
  void SetupEveryonesKillSession(int id, std::shared_ptr<ServerData::SubdueRaidResponseData>) override { sessionId = id; }
  std::vector<EveryonesKillReceiveReward> GetNewReward() override { return rewards; }
  void OpenRewardPopup(const std::vector<EveryonesKillReceiveReward>& r, eMessage message, int sortingOrder,
                       std::function<void()> onCreated, std::function<void()> onClosed) override {
    rewardPopup =
        std::to_string(r.size()) + " " + std::to_string(static_cast<int>(message)) + " " + std::to_string(sortingOrder);
    // Creation is reported at once, closing only when the test calls closePopup. This separates
    // the lowering of the cover from the end of the wait.
    onCreated();
    closePopup = std::move(onClosed);
  }

  // Everything succeeds by default; a case switches off just the step it wants to fail.
  bool newsOk = true, bannersOk = true, pageMade = true;
  std::vector<MenuNewsEntry> news;
  std::vector<MenuBanner> banners;
  std::shared_ptr<FakeNewsPage> page = std::make_shared<FakeNewsPage>();
  std::size_t logged = 0;
  int presentsLeft = 0;
  std::string battleLog;
  bool loginBonusDue = false;
  // Starts with an id in it, so a test can tell a cleared list from one that was only added to.
  std::vector<int> accepted{7};
  int cacheClears = 0;
  std::vector<int> stamps;
  std::size_t shownSheets = 0;
  std::function<void()> pagesDone;
  int sessionId = 0;
  std::vector<EveryonesKillReceiveReward> rewards;
  std::string rewardPopup;
  std::function<void()> closePopup;
};

class TestController : public WindowStateController {
 public:
  // Does nothing, so the tests need no real UI behind the controller.
  void ActSetActiveUI(bool) override {}
};

class ChoresTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the world and the base services exist when the
  // fakes are bound. The mission notices are the real service, which lets tests read its effect
  // through MissionNotificationManager.
  ChoresTest() {
    ServiceLocator::Bind<IMenuChoreServer>(server);
    ServiceLocator::Bind<IMenuChoreDialogs>(dialogs);
    ServiceLocator::Bind<IMenuChoreNeighbours>(neighbours);
    ServiceLocator::Bind<IMenuChoreKillEvent>(neighbours);
    ServiceLocator::Bind<IMissionNotices>(std::make_shared<MissionNoticesService>());
  }
  // Runs a routine to its end (bounded); false when it did not end.
  bool Run(engine::Routine routine) {
    runner = CoroutineRunner::Run(std::move(routine));
    // No runner at all counts as ended. The limit of 100 steps turns a routine that waits forever
    // into a failed test instead of a hang.
    return runner == nullptr || world.StepUntil([&] { return !runner->IsRunning(); }, 100);
  }
  int Connecting() const { return services.covers->CoverCount(CoverType::Connecting); }

  // Declared first, so it is built before the other members and destroyed after them.
  engine::testing::World world;
  boot_test::Services services;
  std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
  std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
  std::shared_ptr<FakeNeighbours> neighbours = std::make_shared<FakeNeighbours>();
  std::shared_ptr<CoroutineRunner> runner;
};

// The first popup counts the payments listed, the second those that finished. With p1 failing out
// of two, the numbers are 2 and then 1; with a skipped type among three, 3 and then 2.
TEST_F(ChoresTest, IncompletePaymentsAreCountedByWhatFinished) {
  struct Case {
    const char* name;
    std::vector<PaymentData> payments;
    std::string failing;
    std::vector<std::string> popups;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"none", {}, "", {}, {"payments"}},
      {"two shop, one failing",
       {{"p1", "shop"}, {"p2", "shop"}},
       "p1",
       {"2921 117 2", "2921 118 1"},
       {"payments", "finish shop p1", "finish shop p2"}},
      {"other types skipped",
       {{"p1", "gacha"}, {"p2", "point"}, {"p3", "shop"}},
       "",
       {"2921 117 3", "2921 118 2"},
       {"payments", "finish gacha p1", "finish shop p3"}},
  };
  // The fakes live through all cases, so their recordings are emptied before each run.
  for (const Case& c : cases) {
    server->calls.clear();
    dialogs->popups.clear();
    server->payments = c.payments;
    server->failingPayment = c.failing;
    // With no payments the routine must still end, having only asked for the list and shown no
    // popup.
    ASSERT_TRUE(Run(WindowStateController::ResumeIncompletePayments())) << c.name;
    EXPECT_EQ(dialogs->popups, c.popups) << c.name;
    EXPECT_EQ(server->calls, c.calls) << c.name;
  }
}

TEST_F(ChoresTest, WithNothingDueTheDateChangeOnlyFreesTheNoticesAndStillCompletes) {
  masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0));
  // Stamping at the current time makes the game day not due, and loginBonusDue is false by
  // default, so the early exit is taken.
  ClientTime::UpdateTimestampByNow(WindowStateController::LoginBonusTimestampKey);
  // Set beforehand, so that the release by the early exit can be seen.
  MissionNotificationManager::SetStop(true);
  int completes = 0;
  ASSERT_TRUE(Run(WindowStateController::DateChangeProcess([&] { ++completes; })));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(MissionNotificationManager::IsStop());
  EXPECT_TRUE(server->calls.empty());
  EXPECT_EQ(neighbours->cacheClears, 0);
}

// No timestamp has been written yet, which makes the day due without moving the clock.
TEST_F(ChoresTest, ANewGameDayRunsEveryStepInOrderAndCompletesThroughTheLoginBonusPages) {
  masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0));
  // Two sheets, so that both the stamps and the number of sheets passed to the pages can be
  // compared.
  server->sheets = {{}, {}};
  server->sheets[0].sheet_id = 1;
  server->sheets[0].progress = 2;
  server->sheets[0].prev_progress = 1;
  server->sheets[1].sheet_id = 2;
  int completes = 0;
  ASSERT_TRUE(Run(WindowStateController::DateChangeProcess([&] { ++completes; })));
  const std::vector<std::string> expected = {"payments",
                                             "missions 1 excluded",
                                             "missions 2 excluded",
                                             "missions 3 excluded",
                                             "missions 4 excluded",
                                             "missions 5 excluded",
                                             "missions 6 excluded",
                                             "missions 7 excluded",
                                             "player",
                                             "login bonus",
                                             "flags"};
  // The flags request is already in the list although the pages have not been closed: the process
  // does not wait for them.
  EXPECT_EQ(server->calls, expected);
  EXPECT_EQ(neighbours->cacheClears, 1);
  // Each sheet is stamped in the order received, whether or not its progress grew.
  EXPECT_EQ(neighbours->stamps, (std::vector<int>{1, 2}));
  EXPECT_EQ(neighbours->accepted, (std::vector<int>{31, 32})) << "today's sheets were forgotten first";
  EXPECT_EQ(neighbours->shownSheets, 2u);
  EXPECT_FALSE(MissionNotificationManager::IsExclude());
  EXPECT_TRUE(MissionNotificationManager::IsStop()) << "held while the login-bonus pages show";
  // The routine has ended, yet the caller is not told until the pages are done.
  EXPECT_EQ(completes, 0);
  ASSERT_TRUE(neighbours->pagesDone);
  // Plays the closing of the pages, which restarts the notices and then completes.
  neighbours->pagesDone();
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(MissionNotificationManager::IsStop());
  EXPECT_TRUE(ClientTime::TryGetTimestamp(WindowStateController::LoginBonusTimestampKey).has_value());
  // The stamp written at the start makes the same game day no longer due.
  EXPECT_FALSE(WindowStateController::ShouldExecuteDateChangeProcess());
}

// Without sheets there are no pages to carry the callback, so ShowLoginBonus has to call it
// itself, and exactly once.
TEST_F(ChoresTest, AFailedLoginBonusUpdateStillCompletesTheDateChange) {
  masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0));
  server->loginBonusSucceeds = false;
  int completes = 0;
  ASSERT_TRUE(Run(WindowStateController::DateChangeProcess([&] { ++completes; })));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(neighbours->pagesDone);
  // The starting 7 was cleared by the new day, and the event ids are added only when the update
  // answers.
  EXPECT_EQ(neighbours->accepted, std::vector<int>{});
}

TEST_F(ChoresTest, ADueLoginBonusRunsTheProcessOnTheSameGameDay) {
  masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0));
  ClientTime::UpdateTimestampByNow(WindowStateController::LoginBonusTimestampKey);
  // With the day already stamped, this flag alone has to start the process.
  neighbours->loginBonusDue = true;
  // A null complete is allowed: the routine tests it before each call.
  ASSERT_TRUE(Run(WindowStateController::DateChangeProcess(nullptr)));
  EXPECT_EQ(neighbours->cacheClears, 1);
  EXPECT_EQ(neighbours->accepted, (std::vector<int>{7, 31, 32})) << "today's sheets are kept on the same day";
}

// Inputs are whether the confirmation succeeds and which rewards the fake would return; popup is
// the expected outcome.
struct KillCase {
  const char* name;
  bool succeeds;
  std::vector<EveryonesKillReceiveReward> rewards;
  bool popup;
};

TEST_F(ChoresTest, EveryonesKillRewardsEndInTheCallbackOnEveryRoad) {
  // The failing case has a reward ready on purpose: it must not be shown, because the routine does
  // not ask for rewards after a failure.
  const KillCase cases[] = {
      {"no new reward", true, {}, false},
      {"confirmation failed", false, {{"item.a", 1}}, false},
      {"two rewards", true, {{"item.a", 1}, {"wallet.b", 5}}, true},
  };
  for (const KillCase& c : cases) {
    neighbours->rewards = c.rewards;
    neighbours->rewardPopup.clear();
    neighbours->closePopup = nullptr;
    EveryonesKillEventData event;
    // The two ids differ so that a mix-up would show: ID 4 has to reach the session, EventId 900
    // the server.
    event.ID = 4;
    event.EventId = 900;
    int callbacks = 0;
    // Started directly instead of through Run, because the routine cannot end until the test
    // answers.
    runner = CoroutineRunner::Run(WindowStateController::ShowEveryonesKillEventReward(event, [&] { ++callbacks; }));
    // Several steps without an answer show that the routine really waits.
    world.Step(3);
    ASSERT_TRUE(runner->IsRunning()) << c.name << ": waits for the confirmation";
    if (c.succeeds) {
      server->killSuccess(std::make_shared<ServerData::SubdueRaidResponseData>());
    } else {
      server->killFailure();
    }
    world.Step(3);
    if (c.popup) {
      // Number of rewards, message number and sorting order.
      EXPECT_EQ(neighbours->rewardPopup, "2 417 630") << c.name;
      // The popup is still open here; the cover was raised before it was requested and lowered by
      // its creation.
      EXPECT_EQ(services.covers->CoverCount(CoverType::CanvasCover), 0) << c.name << ": lowered once made";
      EXPECT_EQ(callbacks, 0) << c.name;
      // Only closing ends the wait, after which the callback runs.
      neighbours->closePopup();
      world.Step(2);
    } else {
      EXPECT_TRUE(neighbours->rewardPopup.empty()) << c.name;
    }
    EXPECT_FALSE(runner->IsRunning()) << c.name;
    EXPECT_EQ(callbacks, 1) << c.name;
    EXPECT_EQ(server->calls.back(), "kill login 900") << c.name;
    // Checked on success only: the fake keeps the id from an earlier case, so it would prove
    // nothing after a failure.
    if (c.succeeds) {
      EXPECT_EQ(neighbours->sessionId, 4) << c.name;
    }
  }
}

// The first four flags are inputs, askError being the argument of ShowNews; opened and popups are
// what must come of them.
struct NewsCase {
  const char* name;
  bool pageMade, newsOk, bannersOk, askError;
  bool opened;
  std::vector<std::string> popups;
};

// A cover left raised would block the menu, so its count must be back to 0 whichever step fails.
TEST_F(ChoresTest, NewsLowersItsCoverOnEveryRoad) {
  // The popup needs both a failed news update and askError. Failed banners and a missing page stay
  // silent even though askError is set.
  const NewsCase cases[] = {
      {"opened", true, true, true, false, true, {}},
      {"news failed quietly", true, false, true, false, false, {}},
      {"news failed, reported", true, false, true, true, false, {"1050 85"}},
      {"banners failed", true, true, false, true, false, {}},
      {"no page made", false, true, true, true, false, {}},
  };
  auto controller = engine::GameObject::Create("state")->AddComponent<TestController>();
  for (const NewsCase& c : cases) {
    // A new page for each case, so its count of opens starts from 0.
    neighbours->page = std::make_shared<FakeNewsPage>();
    neighbours->pageMade = c.pageMade;
    neighbours->newsOk = c.newsOk;
    neighbours->bannersOk = c.bannersOk;
    dialogs->popups.clear();
    controller->ShowNews(c.askError);
    EXPECT_EQ(Connecting(), 0) << c.name;
    EXPECT_EQ(neighbours->page->opens, c.opened ? 1 : 0) << c.name;
    EXPECT_EQ(dialogs->popups, c.popups) << c.name;
  }
}

// Follows one banner from the list through the filter and the click to a started state change.
TEST_F(ChoresTest, TheNewsPageShowsTheNewsBannersAndABannerClickChangesTheState) {
  auto controller = engine::GameObject::Create("state")->AddComponent<TestController>();
  auto manager = std::make_shared<WindowStateManager>();
  controller->SetStateManager(manager);
  int starts = 0;
  // The comparison adds 1 for a start event and 0 for others, so starts counts only begun changes.
  engine::rx::Disposable subscription = manager->Subject().Subscribe(
      [&starts](const WindowStateManager::Event& e) { starts += e == WindowStateManager::Event::StartChangeState; });
  neighbours->news = {{1, "a", nullptr}, {2, "b", nullptr}};
  MenuBanner home;
  home.location = BannerLocation::News;
  home.transition = TransitionCategory::PlayerInfo;
  home.option = "opt";
  MenuBanner elsewhere;
  // The banner for another place comes first, so taking the list unfiltered, or just its first
  // entry, would be noticed.
  neighbours->banners = {elsewhere, home};
  std::size_t openEndNews = 0;
  controller->OnNoticeOpenEnd = [&](const std::vector<MenuNewsEntry>& news) { openEndNews = news.size(); };

  // The fakes answer inside the call, so the page is already set up and open when it returns.
  controller->OnNoticeButton();
  const auto page = neighbours->page;
  EXPECT_EQ(page->opens, 1);
  EXPECT_EQ(page->news.size(), 2u);
  ASSERT_EQ(page->banners.size(), 1u) << "only the news banners";
  EXPECT_EQ(neighbours->logged, 2u);
  // The listener receives the same two entries as the page and the log.
  EXPECT_EQ(openEndNews, 2u);
  ASSERT_TRUE(page->click);
  // Closes the page through the weak pointer, which still resolves because the fake and the local
  // both hold the page.
  page->click(page->banners[0]);
  EXPECT_EQ(page->closes, 1);
  // The click only requests the change; the manager is driven by hand here before the start event
  // is expected.
  manager->ActFixedUpdate();
  world.Step(2);
  EXPECT_EQ(starts, 1);
}

TEST_F(ChoresTest, ButtonsReachTheirPages) {
  auto controller = engine::GameObject::Create("state")->AddComponent<TestController>();
  neighbours->presentsLeft = 3;
  // A value the fake never returns here, so an uncalled listener cannot pass for an answer.
  int left = -1;
  controller->OnPresentOpenEnd = [&](int count) { left = count; };
  controller->OnPresentButton();
  EXPECT_EQ(left, 3);
  // The plain button selects no file, hence the dash; the direct call below passes its name
  // through to the page.
  controller->OnBattleLogButton();
  EXPECT_EQ(neighbours->battleLog, "1/2 -");
  controller->OpenBattleLog("shared.log");
  EXPECT_EQ(neighbours->battleLog, "1/2 shared.log");
  controller->ShowOptionButton();
  EXPECT_EQ(dialogs->options, 1);

  auto manager = std::make_shared<WindowStateManager>();
  // Needed before the item list button, which without a manager only logs a warning.
  controller->SetStateManager(manager);
  int starts = 0;
  engine::rx::Disposable subscription = manager->Subject().Subscribe(
      [&starts](const WindowStateManager::Event& e) { starts += e == WindowStateManager::Event::StartChangeState; });
  controller->OnItemListButton();
  manager->ActFixedUpdate();
  world.Step(2);
  EXPECT_EQ(starts, 1) << "to the Other menu's item list";
}

}  // namespace
