/*
 * Checks two cases where an old request could disturb a newer state: a retry that fails in another
 * way than the first attempt, and an answer that arrives after the queue was cleared. Both use the
 * same fake sender and stepped world, and both go on with a second request to show what the
 * manager has kept or dropped.
 */
#include "server/access/ServerAccessManager.h"

#include <gtest/gtest.h>

#include "server/access/AccessTestSupport.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"
#include "ui/dialogs/WindowMaintenancePopup.h"

namespace {

using access_test::AccessWorld;
using access_test::TestRequest;
using uipages_test::PageWorld;

// Counts the answers that reach the service's own handling (the sync block and the screen).
class SyncCountingService : public access_test::TestService<TestRequest> {
 public:
  int syncs = 0;

 protected:
  // Counts first and then runs the base handling, so the service still behaves like the plain test
  // service.
  void Sync() override {
    ++syncs;
    access_test::TestService<TestRequest>::Sync();
  }
};

// One request fails twice, first with a lost connection and then, after Retry, with a 503
// maintenance answer. The error callback must get the matching exception each time, and the
// failure stored for the replay must be the second one.
TEST(ServerAccessRetryTest, AfterARetryTheScreenAndTheMaintenanceReplaySeeTheCurrentFailure) {
  AccessWorld w;
  std::vector<std::string> seen;
  auto service = std::make_shared<access_test::TestService<TestRequest>>();
  service->SetRequest(std::make_shared<TestRequest>(1));
  w.manager->Request<TestRequest, ServerData::ResponseDataBase>(
      service, nullptr, [&](std::exception_ptr e) { seen.push_back(DescribeException(e)); });
  w.pages.world.Step(1);
  w.Drop();
  w.pages.Settle();
  auto errorPopup = w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(errorPopup);
  ASSERT_TRUE(PageWorld::Press(*errorPopup, "Window/RetryButton"));
  w.pages.Settle();
  ASSERT_EQ(w.sender->sent.size(), 2u);
  w.Reply(503, R"({"status":{"code":90000001,"message":"maintenance"},"data":{}})");
  w.pages.Settle();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0].find("connection reset"), std::string::npos) << seen[0];
  EXPECT_NE(seen[1].find("503"), std::string::npos) << "the screen hears of the retry's failure: " << seen[1];
  EXPECT_TRUE(w.pages.world.HasLog("server dialog: message 327"));

  // A second request of the type replays the maintenance with the failure that caused it.
  std::exception_ptr replayed;
  auto again = std::make_shared<access_test::TestService<TestRequest>>();
  again->SetRequest(std::make_shared<TestRequest>(2));
  // The replay calls the error callback inside Request, so the exception can be checked without a
  // step or Settle.
  EXPECT_FALSE((w.manager->Request<TestRequest, ServerData::ResponseDataBase>(again, nullptr, [&](std::exception_ptr e) {
                 replayed = e;
               })).has_value());
  ASSERT_TRUE(replayed);
  const std::string text = DescribeException(replayed);
  EXPECT_NE(text.find("503"), std::string::npos) << text;
  // Finding "503" is not enough, as a text that joined both failures would pass too; the first
  // failure must be absent.
  EXPECT_EQ(text.find("connection reset"), std::string::npos) << text;
  EXPECT_EQ(w.sender->sent.size(), 2u);
}

TEST(ServerAccessClearTest, AClearedQueueDropsALateAnswer) {
  AccessWorld w;
  std::vector<std::string> log;
  auto service = std::make_shared<SyncCountingService>();
  service->SetRequest(std::make_shared<TestRequest>(1));
  auto handle = w.manager->Request<TestRequest, ServerData::ResponseDataBase>(
      service, [&](auto) { log.push_back("ok"); }, [&](std::exception_ptr) { log.push_back("error"); });
  w.pages.world.Step(1);
  // The request has to be in flight before the queue is cleared, or there would be no late answer
  // to drop.
  ASSERT_EQ(w.sender->pending.size(), 1u);
  w.manager->ClearTasks();
  ASSERT_TRUE(handle.has_value());
  EXPECT_TRUE(handle->IsCompletedSuccessfully());
  // Clears what was logged up to here, so that the dialog check below speaks for the late answer
  // alone.
  w.pages.world.ClearLogs();

  // The server answers after all: nothing of it is synced, called back or shown.
  w.Reply(200, AccessWorld::Answer200(0, 7));
  w.pages.Settle();
  // Sync is counted apart from the callbacks because an answer could change stored data without
  // the caller hearing of it.
  EXPECT_EQ(service->syncs, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(w.pages.pages->FindPageType<WindowConnectionErrorPopupPage>());
  EXPECT_FALSE(w.pages.world.HasLog("server dialog"));
  EXPECT_FALSE(w.manager->IsConnecting());

  // The queue works on: the next request is sent and answered.
  auto next = std::make_shared<SyncCountingService>();
  next->SetRequest(std::make_shared<TestRequest>(2));
  w.manager->Request<TestRequest, ServerData::ResponseDataBase>(
      next, [&](auto) { log.push_back("next"); }, nullptr);
  w.pages.world.Step(1);
  w.Reply(200, AccessWorld::Answer200(0));
  // A fresh service starts its count at 0, so 1 means that its own answer was handled once and the
  // dropped one was not credited to it.
  EXPECT_EQ(next->syncs, 1);
  EXPECT_EQ(log, std::vector<std::string>{"next"});
}

}  // namespace
