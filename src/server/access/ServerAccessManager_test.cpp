/*
 * Drives the request queue through a fake sender and a world stepped by hand, and checks what is
 * sent, which callbacks run, how each handle ends and which dialog opens. A test queues records,
 * steps a frame so that the first one goes out, then feeds an answer with Reply or loses it with
 * Drop. Settle lets dialogs open or close before a button is pressed. The log vector collects
 * entries such as "a:ok" and "b:error", so it proves the order of callbacks as well as their
 * number. The day guard tests also set the static ClientTime, which is not part of the world
 * object.
 */
#include "server/access/ServerAccessManager.h"

#include <gtest/gtest.h>

#include "foundation/clock/ClientTime.h"
#include "server/access/AccessTestSupport.h"
#include "server/access/BuiltInMessages.h"
#include "server/records/game/QuestEndpoints.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"
#include "ui/dialogs/WindowMaintenancePopup.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

using access_test::AccessWorld;
using access_test::OtherRequest;
using access_test::TestRequest;
using uipages_test::PageWorld;

TEST(ServerAccessManagerTest, TwoRequestsOfOneFrameRunInOrderOneStartPerFrame) {
  AccessWorld w;
  std::vector<std::string> log;
  w.Queue(std::make_shared<TestRequest>(1), &log, "a");
  w.Queue(std::make_shared<TestRequest>(2), &log, "b");
  EXPECT_TRUE(w.manager->IsConnecting());
  // Queue alone sends nothing although the manager already counts as connecting; the first send
  // needs a frame step.
  EXPECT_TRUE(w.sender->sent.empty());
  w.pages.world.Step(1);
  ASSERT_EQ(w.sender->sent.size(), 1u);
  EXPECT_EQ(w.SentBody(0), R"({"id":1})");
  EXPECT_EQ(w.Covers(), 1);
  w.pages.world.Step(3);
  EXPECT_EQ(w.sender->sent.size(), 1u) << "the second waits while the first runs";
  w.Reply(200, AccessWorld::Answer200(0));
  // No step lies between the reply and this check: finishing the first request is enough to start
  // the second.
  ASSERT_EQ(w.sender->sent.size(), 2u);
  EXPECT_EQ(w.SentBody(1), R"({"id":2})");
  w.Reply(200, AccessWorld::Answer200(0));
  w.pages.world.Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:ok", "b:ok"}));
  EXPECT_FALSE(w.manager->IsConnecting());
  EXPECT_EQ(w.Covers(), 0);
}

// Both timeouts are read right after Queue with no step between, so the default must be filled in
// while queuing and not at the time of sending. The record with 10 shows that only an unset
// timeout is replaced.
TEST(ServerAccessManagerTest, ZeroTimeoutBecomesFiveAndAnOwnTimeoutStays) {
  AccessWorld w;
  auto a = std::make_shared<TestRequest>(1);
  auto b = std::make_shared<TestRequest>(2);
  b->SetTimeout(10);
  w.Queue(a, nullptr, "a");
  w.Queue(b, nullptr, "b");
  EXPECT_EQ(a->Timeout(), 5);
  EXPECT_EQ(b->Timeout(), 10);
}

// Code 10000001 inside a 200 answer means that the same record is sent again. Here the answer with
// score 1 calls nobody and puts {"id":1} on the wire a second time; the answer with score 2 ends
// the request, gives "a:ok" and lets {"id":2} go.
TEST(ServerAccessManagerTest, ContinueCodeResendsTheSameRecordAheadAndOnlyTheLastAnswerIsSeen) {
  AccessWorld w;
  std::vector<std::string> log;
  auto a = std::make_shared<TestRequest>(1);
  int seenScore = -1;
  // The callback reads the response from the record itself, so it sees whatever answer was stored
  // last. The start value -1 tells a callback that never ran from one that saw score 1 or 2.
  w.Queue(a, &log, "a", [&](auto) {
    seenScore =
        std::dynamic_pointer_cast<pav::api::ApiResponse200<access_test::ProbeResponse200Data>>(a->Response())->data->score;
  });
  w.Queue(std::make_shared<TestRequest>(2), &log, "b");
  w.pages.world.Step(1);
  w.Reply(200, AccessWorld::Answer200(10000001, 1));
  EXPECT_TRUE(log.empty());
  ASSERT_EQ(w.sender->sent.size(), 2u);
  EXPECT_EQ(w.SentBody(1), R"({"id":1})") << "the same record goes again before the waiting one";
  w.Reply(200, AccessWorld::Answer200(0, 2));
  EXPECT_EQ(log, std::vector<std::string>{"a:ok"});
  EXPECT_EQ(seenScore, 2);
  ASSERT_EQ(w.sender->sent.size(), 3u);
  EXPECT_EQ(w.SentBody(2), R"({"id":2})");
}

TEST(ServerAccessManagerTest, EndlessContinueCodesEndOnTheErrorRoad) {
  AccessWorld w;
  std::vector<std::string> log;
  w.Queue(std::make_shared<TestRequest>(1), &log, "a");
  w.pages.world.Step(1);
  // The loop bound is inclusive, so it gives MaxContinues + 1 answers. With a limit of 3 that
  // would be four answers to four sends: the first send and three repeats. The last answer causes
  // no further send but the error callback and message 111.
  for (int i = 0; i <= ServerAccessManager::MaxContinues; ++i) w.Reply(200, AccessWorld::Answer200(10000001));
  EXPECT_EQ(w.sender->sent.size(), static_cast<std::size_t>(ServerAccessManager::MaxContinues + 1));
  EXPECT_EQ(log, std::vector<std::string>{"a:error"});
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 111"));
}

// Code 10001 holds the success callback back until the player confirms. While the popup is open
// the log stays empty and the handle stays open; pressing OK then gives "a:ok" and not an error.
TEST(ServerAccessManagerTest, CancelCodeShowsMessage316AndCallsBackAfterOk) {
  AccessWorld w;
  std::vector<std::string> log;
  auto handle = w.Queue(std::make_shared<TestRequest>(1), &log, "a");
  w.pages.world.Step(1);
  w.Reply(200, AccessWorld::Answer200(10001));
  w.pages.Settle();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 316"));
  auto popup = w.pages.pages->FindPageType<WindowPopupPage>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->GetSortingOrderOpt(), ServerAccessManager::DialogSortingOrder);
  EXPECT_FALSE(handle->IsCompleted());
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/OkButton"));
  w.pages.Settle();
  EXPECT_EQ(log, std::vector<std::string>{"a:ok"});
  EXPECT_TRUE(handle->IsCompletedSuccessfully());
}

// A lost connection runs the caller's error action at once, but the task stays alive behind the
// dialog. Retry sends record 1 again ahead of record 2, which kept its place in the queue. An
// answer with an API code behaves differently and empties the queue, as the test for message 113
// shows.
TEST(ServerAccessManagerTest, NoAnswerGives828WithRetryAndTitleAndRetryGoesFirst) {
  AccessWorld w;
  std::vector<std::string> log;
  w.Queue(std::make_shared<TestRequest>(1), &log, "a");
  w.Queue(std::make_shared<TestRequest>(2), &log, "b");
  w.pages.world.Step(1);
  w.Drop();
  w.pages.Settle();
  EXPECT_EQ(log, std::vector<std::string>{"a:error"});
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 828 (0)"));
  EXPECT_EQ(w.manager->WaitingCount(), 1u) << "a failure without an answer keeps the queue";
  auto popup = w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->transform()->Find("Window/RetryButton")->gameObject()->activeSelf());
  EXPECT_TRUE(popup->transform()->Find("Window/GoToTitleButton")->gameObject()->activeSelf());
  EXPECT_EQ(w.Covers(), 0) << "the dialog resets the covers";
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/RetryButton"));
  w.pages.Settle();
  // The count goes from one to two because of the button alone; the body shows that it is the
  // failed record and not the waiting one.
  ASSERT_EQ(w.sender->sent.size(), 2u);
  EXPECT_EQ(w.SentBody(1), R"({"id":1})");
  w.Reply(200, AccessWorld::Answer200(0));
  w.pages.world.Step(1);
  ASSERT_EQ(w.sender->sent.size(), 3u);
  EXPECT_EQ(w.SentBody(2), R"({"id":2})");
}

TEST(ServerAccessManagerTest, ErrorDialogsBeforeTheMasterDataUseTheBuiltInTexts) {
  AccessWorld w;  // no message table is loaded
  w.Queue(std::make_shared<TestRequest>(1), nullptr, "a");
  w.pages.world.Step(1);
  // Status 503 with API code 0 is treated as a plain HTTP error. The same status with code
  // 90000001 opens the maintenance popup instead, so the code in the body decides and not the
  // status alone.
  w.Reply(503, R"({"status":{"code":0,"message":""}})");
  w.pages.Settle();
  auto popup = w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->textLabel());
  EXPECT_EQ(popup->textLabel()->text(), "The server answered with an error (HTTP 503).");
  // Each of these keys has to resolve without a loaded message table, or its dialog would have no
  // text that early. The key's number is printed on failure to show which one is missing.
  for (eMessage key : {eMessage::NETWORK_ERROR_UNKNOWN, eMessage::NETWORK_ERROR_WITH_API_STATUS_CODE,
                       eMessage::NETWORK_ERROR_WITH_HTTP_STATUS_CODE_0, eMessage::TITLE_MAINTENANCE,
                       eMessage::TITLE_APPLICATION_UPDATE, eMessage::ASSET_BUNDLE_VERSION_UPDATED,
                       eMessage::GAME_DATE_CHANGED, eMessage::CANCEL_TEXT, eMessage::MICRO_MAINTENANCE_MESSAGE}) {
    EXPECT_TRUE(BuiltInMessages::Get(key, {std::int64_t{0}, 0}).IsEnable()) << static_cast<int>(key);
  }
}

// The order of the log matters: the waiting caller is told first, then the one whose request
// failed. The two handles also end differently. The waiting one is cancelled straight away, while
// the failed one stays open until the title button is pressed and then completes successfully.
TEST(ServerAccessManagerTest, AnApiCodeWithStatus400Gives113AndEmptiesTheQueue) {
  AccessWorld w;
  std::vector<std::string> log;
  auto first = w.Queue(std::make_shared<TestRequest>(1), &log, "a");
  auto waiting = w.Queue(std::make_shared<TestRequest>(2), &log, "b");
  w.pages.world.Step(1);
  w.Reply(400, R"({"status":{"code":12345,"message":"bad"},"data":{"errors":[]}})");
  w.pages.Settle();
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 113 (400, 12345)"));
  EXPECT_EQ(w.manager->WaitingCount(), 0u);
  // The dropped caller hears of it and its handle ends, so nobody waits for ever.
  EXPECT_EQ(log, (std::vector<std::string>{"b:error", "a:error"}));
  EXPECT_TRUE(waiting->IsCanceled());
  auto popup = w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->transform()->Find("Window/RetryButton")->gameObject()->activeSelf());
  EXPECT_TRUE(popup->transform()->Find("Window/GoToTitleButton")->gameObject()->activeSelf());
  EXPECT_FALSE(first->IsCompleted());
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/GoToTitleButton"));
  w.pages.Settle();
  EXPECT_TRUE(first->IsCompletedSuccessfully());
  EXPECT_FALSE(w.manager->IsConnecting());
}

// The body is not JSON, so no API code can be read from it and the message carries the HTTP status
// alone.
TEST(ServerAccessManagerTest, UnknownStatusWithoutApiCodeGives112) {
  AccessWorld w;
  w.Queue(std::make_shared<TestRequest>(1), nullptr, "a");
  w.pages.world.Step(1);
  w.Reply(418, "teapot");
  w.pages.Settle();
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 112 (418)"));
}

// The helper logs "a:ok" before it runs the extra callback, so the log shows both entries when
// that callback throws. One request can therefore reach its success action and its error action,
// and a caller must cope with both. Retry is hidden here, although the server did answer with 200.
TEST(ServerAccessManagerTest, AThrowingSuccessCallbackGives111WithOnlyTheTitleButton) {
  AccessWorld w;
  std::vector<std::string> log;
  w.Queue(std::make_shared<TestRequest>(1), &log, "a", [](auto) { throw std::runtime_error("screen fault"); });
  w.pages.world.Step(1);
  w.Reply(200, AccessWorld::Answer200(0));
  w.pages.Settle();
  EXPECT_EQ(log, (std::vector<std::string>{"a:ok", "a:error"}));
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 111"));
  auto popup = w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->transform()->Find("Window/RetryButton")->gameObject()->activeSelf());
}

// A maintenance failure is remembered per record type. Until it expires, a new request of that
// type gets no handle and is not sent; it shows the popup again and passes the stored exception to
// the error callback.
TEST(ServerAccessManagerTest, MaintenanceShows327AndReplaysUnsentWithinThirtySeconds) {
  AccessWorld w;
  std::vector<std::string> log;
  auto first = w.Queue(std::make_shared<TestRequest>(1), &log, "a");
  w.pages.world.Step(1);
  w.Reply(503, R"({"status":{"code":90000001,"message":"maintenance"},"data":{}})");
  w.pages.Settle();
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 327"));
  auto popup = w.pages.pages->FindPageType<WindowMaintenancePopup>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/OkButton"));
  w.pages.Settle();
  EXPECT_TRUE(first->IsCompletedSuccessfully());

  // Without clearing the logs, the later check for message 327 would be met by the first popup and
  // prove nothing about the replay.
  w.pages.world.ClearLogs();
  std::exception_ptr replayed;
  auto service = std::make_shared<access_test::TestService<TestRequest>>();
  service->SetRequest(std::make_shared<TestRequest>(2));
  auto handle = w.manager->Request<TestRequest, ServerData::ResponseDataBase>(service, nullptr,
                                                                              [&](std::exception_ptr e) { replayed = e; });
  EXPECT_FALSE(handle.has_value());
  w.pages.Settle();
  EXPECT_EQ(w.sender->sent.size(), 1u) << "not sent again";
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 327"));
  ASSERT_TRUE(replayed) << "the replay hands on the first failure";
  EXPECT_NE(DescribeException(replayed).find("503"), std::string::npos) << DescribeException(replayed);

  // Another record type goes through; after 30 s the first type does as well.
  w.Queue(std::make_shared<OtherRequest>(3), nullptr, "c");
  w.pages.Settle();
  EXPECT_EQ(w.sender->sent.size(), 2u);
  w.Reply(200, AccessWorld::Answer200(0));
  // Half-second steps add up to 31 seconds, just past the 30 for which the failure is kept.
  w.pages.world.StepSeconds(31.f, 0.5f);
  EXPECT_FALSE(w.manager->IsCachedError(typeid(TestRequest)));
  w.Queue(std::make_shared<TestRequest>(4), nullptr, "d");
  w.pages.world.Step(1);
  // The three sends are records 1, 3 and 4; record 2 was answered from the stored failure.
  EXPECT_EQ(w.sender->sent.size(), 3u);
}

// A 400 with an API code normally drops the waiting requests and opens a dialog. With the ignore
// option neither happens: the error callback stays silent and record 2 is sent as soon as the
// reply is handled.
TEST(ServerAccessManagerTest, IgnoreErrorEndsQuietlyAndTheQueueGoesOn) {
  AccessWorld w;
  std::vector<std::string> log;
  auto service = std::make_shared<access_test::TestService<TestRequest>>();
  service->SetRequest(std::make_shared<TestRequest>(1));
  // The option belongs to the service, so the service is built by hand here and set up before it
  // is passed to Request.
  service->SetIgnoreError(true);
  w.manager->Request<TestRequest, ServerData::ResponseDataBase>(service, nullptr,
                                                                [&](std::exception_ptr) { log.push_back("a:error"); });
  w.Queue(std::make_shared<TestRequest>(2), &log, "b");
  w.pages.world.Step(1);
  w.Reply(400, R"({"status":{"code":5,"message":""},"data":{"errors":[]}})");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(w.sender->sent.size(), 2u);
  EXPECT_FALSE(w.pages.world.HasLog("server dialog"));
}

TEST(ServerAccessManagerTest, WithoutTheConnectingOptionTheCoverIsLeftAlone) {
  AccessWorld w;
  auto service = std::make_shared<access_test::TestService<TestRequest>>();
  service->SetRequest(std::make_shared<TestRequest>(1));
  service->SetDisplayConnecting(false);
  w.manager->Request<TestRequest, ServerData::ResponseDataBase>(service, nullptr, nullptr);
  w.pages.world.Step(1);
  // The cover count is checked while the request runs and again after its answer, because taking
  // away a cover that was never added would be just as wrong.
  EXPECT_EQ(w.Covers(), 0);
  w.Reply(200, AccessWorld::Answer200(0));
  EXPECT_EQ(w.Covers(), 0);
}

// The running task and the waiting one are treated differently. The running handle completes
// successfully with no callback at all, while the waiting one is cancelled and its error action is
// called, so the log holds "b:error" alone.
TEST(ServerAccessManagerTest, ClearTasksEndsTheRunningTaskAndCancelsTheWaitingOnes) {
  AccessWorld w;
  std::vector<std::string> log;
  auto running = w.Queue(std::make_shared<TestRequest>(1), &log, "a");
  auto waiting = w.Queue(std::make_shared<TestRequest>(2), &log, "b");
  w.pages.world.Step(1);
  w.manager->ClearTasks();
  EXPECT_TRUE(running->IsCompletedSuccessfully());
  EXPECT_TRUE(waiting->IsCanceled());
  EXPECT_EQ(log, std::vector<std::string>{"b:error"});
  EXPECT_FALSE(w.manager->IsConnecting());
  EXPECT_EQ(w.Covers(), 0);
}

TEST(ServerAccessManagerTest, ApiCode90000012EndsTheTaskAfterTheCallersErrorAction) {
  AccessWorld w;
  std::vector<std::string> log;
  auto handle = w.Queue(std::make_shared<TestRequest>(1), &log, "a");
  w.pages.world.Step(1);
  w.Reply(400, R"({"status":{"code":90000012,"message":""},"data":{"errors":[]}})");
  // No Settle and no button press come before these checks: the error action has run and the
  // handle has completed by the time Reply returns, although message 835 is shown too.
  EXPECT_EQ(log, std::vector<std::string>{"a:error"});
  EXPECT_TRUE(handle->IsCompletedSuccessfully());
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 835"));
}

// Code 90000009 leaves the player no way on. OK closes the popup only for it to open again, and
// the task never ends, so neither the request already waiting nor one added later is sent.
TEST(ServerAccessManagerTest, ClientVersionChangeKeepsTheTaskRunningAndReopens) {
  AccessWorld w;
  w.Queue(std::make_shared<TestRequest>(1), nullptr, "a");
  w.Queue(std::make_shared<OtherRequest>(2), nullptr, "b");
  w.pages.world.Step(1);
  w.Reply(400, R"({"status":{"code":90000009,"message":""},"data":{"errors":[]}})");
  w.pages.Settle();
  auto popup = w.pages.pages->FindPageType<WindowPopupPage>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(PageWorld::Press(*popup, "Window/OkButton"));
  w.pages.Settle();
  EXPECT_TRUE(w.pages.pages->FindPageType<WindowPopupPage>()) << "the dialog comes back";
  EXPECT_TRUE(w.manager->IsConnecting());
  w.Queue(std::make_shared<OtherRequest>(3), nullptr, "c");
  w.pages.world.Step(5);
  // The single send is record 1; records 2 and 3 stay behind the unfinished task.
  EXPECT_EQ(w.sender->sent.size(), 1u);
}

// The clock's game day starts at 05:00 (UTC+9); times here are game times.
std::int64_t GameUnix(int year, int month, int day, int hour, int minute) {
  return ClientTime::ToUnixTimestamp(engine::DateTime(year, month, day, hour, minute, 0));
}

// One row of the day guard table. The stamp fields give the time of the login bonus and the now
// fields the time of the quest request, both as days and times in March 2026.
struct DayCase {
  // Used as the suffix of the test name, so GoogleTest needs it to be unique and made of letters,
  // digits or underscores.
  const char* name;
  int stampDay, stampHour, stampMinute;
  int nowDay, nowHour, nowMinute;
  bool refused;
};

class DayGuardTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayGuardTest, QuestStartAfterTheGameDayChangedIsRefused) {
  const DayCase& c = GetParam();
  AccessWorld w;
  std::vector<std::string> log;
  w.Queue(std::make_shared<TestRequest>(1), &log, "waiting");
  // The order counts: the clock is set to the stamp time, the "LoginBonus" stamp is taken from it,
  // and only then does the clock move on to the time of the request.
  ClientTime::SetServerTime(GameUnix(2026, 3, c.stampDay, c.stampHour, c.stampMinute));
  ClientTime::UpdateTimestampByNow("LoginBonus");
  ClientTime::SetServerTime(GameUnix(2026, 3, c.nowDay, c.nowHour, c.nowMinute));
  auto quest = std::make_shared<pav::api::PavStartQuestRequest>(7, pav::api::StartQuestRequestStatement{});
  auto handle = w.Queue(quest, &log, "quest");
  w.pages.Settle();
  // A refused request returns no handle. Its own error action is not called either, since the log
  // below holds nothing but the waiting request's entry.
  EXPECT_EQ(!handle.has_value(), c.refused);
  EXPECT_EQ(w.pages.world.HasLog("server dialog: message 115"), c.refused);
  if (c.refused) {
    EXPECT_EQ(log, std::vector<std::string>{"waiting:error"}) << "the waiting queue is dropped";
    EXPECT_TRUE(w.pages.pages->FindPageType<WindowPopupPage>());
  } else {
    // Nothing is answered in this test, so both requests are still held. The sum is used because
    // one of them may already have moved from waiting to running.
    EXPECT_EQ(w.manager->WaitingCount() + w.manager->RunningCount(), 2u);
  }
}

// The first row is refused although both times fall on the 10th: 04:30 still belongs to the game
// day of the 9th, and 05:00 opens that of the 10th. In the second row the date changes but 04:59
// on the 11th is still game day 10, so the quest may start.
INSTANTIATE_TEST_SUITE_P(Cases, DayGuardTest,
                         ::testing::Values(DayCase{"StampBeforeFiveSameDay", 10, 4, 30, 10, 5, 0, true},
                                           DayCase{"NextMorningBeforeFive", 10, 5, 10, 11, 4, 59, false},
                                           DayCase{"SameGameDay", 10, 6, 0, 10, 23, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServerAccessManagerTest, WithoutALoginBonusStampTheDayGuardNeverFires) {
  AccessWorld w;
  // Stamps live in static state, so they are cleared here to keep one set elsewhere from deciding
  // the result.
  ClientTime::ClearTimestamps();
  auto handle =
      w.Queue(std::make_shared<pav::api::PavStartQuestRequest>(7, pav::api::StartQuestRequestStatement{}), nullptr, "quest");
  EXPECT_TRUE(handle.has_value());
}

TEST(ServerAccessManagerTest, UrlGetsTheApiFolderAndProviderNames) {
  AccessWorld w;
  // The two trailing slashes must shrink to one before the api folder is added, or the base path
  // would contain an empty segment.
  w.manager->SetURL("https://game.example.com//");
  EXPECT_EQ(w.client->BasePath(), "https://game.example.com/api/");
  EXPECT_EQ(ServerAccessManager::GetProvider(), "zuv");
  EXPECT_EQ(ServerAccessManager::GetClientVariation(), "unknown");
}

}  // namespace
