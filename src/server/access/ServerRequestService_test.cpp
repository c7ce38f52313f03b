/*
 * Drives one request through Execute against a test world whose answers the test supplies by hand,
 * and checks the order of clock, sync steps and callbacks. ServiceRun builds the world and the
 * service and writes each callback into outcome, so a test can tell success, failure and their
 * number apart. The failure cases expect the task to complete normally and the error to arrive as
 * text. The last test checks that DescribeException masks credentials.
 */
#include "server/access/ServerRequestService.h"

#include <gtest/gtest.h>

#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/AccessTestSupport.h"

namespace {

using access_test::AccessWorld;
using access_test::TestRequest;
using access_test::TestService;

// Records the call before it throws, so the failing step still shows up in calls.
struct ThrowingTeams : RecordingAccountSyncTarget {
  void SetFormationData(const std::vector<ServerData::PlayerTeam>&) override {
    Record("SetFormationData");
    throw std::runtime_error("deck fault");
  }
};

struct ServiceRun {
  AccessWorld w;
  std::shared_ptr<TestService<TestRequest>> service = std::make_shared<TestService<TestRequest>>();
  std::vector<std::string> outcome;

  ServiceRun() {
    service->SetRequest(std::make_shared<TestRequest>(1));
    service->SetClient(w.client);
    service->SetResponseDataSynchronizer(std::make_shared<ResponseDataSynchronizer>());
    // The callbacks capture this, so a ServiceRun has to stay where it was built and must not be
    // copied.
    service->OnSuccess([this](auto) { outcome.push_back("success"); });
    service->OnError([this](std::exception_ptr e) { outcome.push_back("error: " + DescribeException(e)); });
  }
  // Execute runs up to the transport call and waits there; the reply resumes it, so the task has
  // finished when the reply returns.
  void Run(int status, const std::string& json) {
    auto task = service->Execute();
    w.Reply(status, json);
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << "no failure leaves Execute";
  }
};

TEST(ServerRequestServiceTest, APositiveServerTimeMovesTheClockBeforeTheSteps) {
  ServiceRun run;
  std::optional<engine::DateTime> seen;
  // Replaces the recording action, so outcome gets an entry only on failure; the assertion below
  // prints it.
  run.service->OnSuccess([&](auto) { seen = ClientTime::Now(); });
  run.Run(200, R"({"status":{"code":0,"message":""},"timesync":1700000000,"data":{"score":0,"label":"x"}})");
  ASSERT_TRUE(seen) << (run.outcome.empty() ? std::string("no outcome") : run.outcome.front());
  EXPECT_EQ(ClientTime::ToUnixTimestamp(*seen), 1700000000);
}

TEST(ServerRequestServiceTest, AnAnswerWithADuplicatedKeyCallsTheErrorAction) {
  ServiceRun run;
  run.Run(200, AccessWorld::Answer200(0, 0, R"(,"timesync":1700000000)"));
  ASSERT_EQ(run.outcome.size(), 1u);
  EXPECT_EQ(run.outcome[0].rfind("error: ", 0), 0u) << run.outcome[0];
}

TEST(ServerRequestServiceTest, AZeroServerTimeLeavesTheClock) {
  ServiceRun run;
  ClientTime::SetServerTime(1600000000);
  run.Run(200, AccessWorld::Answer200(0));
  EXPECT_LT(ClientTime::ToUnixTimestamp(ClientTime::Now()), 1600000100);
}

// Steps are not rolled back: metadata and wallet stay applied when the third step throws. The
// exception leaves before the success action, so outcome holds the error alone.
TEST(ServerRequestServiceTest, AFailingTeamsStepKeepsEarlierStepsAndCallsTheErrorAction) {
  ServiceRun run;
  auto target = std::make_shared<ThrowingTeams>();
  target->SetOwnPlayerCode("C");
  ServiceLocator::Bind<IAccountSyncTarget>(target);
  run.Run(200, AccessWorld::Answer200(0, 0, R"(,"sync":{
      "player":[{"scope":"player@C","data":[{"player_code":"C"}]}],
      "wallet":[{"scope":"player@C","data":[{"category":"money","name":"gold","val":5}]}],
      "composition":[{"scope":"player@C","data":[{"section":"unit_deck","no":1,"label":"A","slots":[],"exdata":""}]}]})"));
  EXPECT_EQ(target->calls, (std::vector<std::string>{"SetMetaData", "UpdateWalletData", "SetFormationData"}));
  ASSERT_EQ(run.outcome.size(), 1u);
  EXPECT_EQ(run.outcome[0], "error: deck fault");
}

// A dropped call leaves the HTTP status at 0 and can be repeated; an answer of 400 sets a status
// and cannot.
TEST(ServerRequestServiceTest, RetryIsAllowedOnlyWithoutAnyHttpAnswer) {
  ServiceRun dropped;
  auto task = dropped.service->Execute();
  dropped.w.Drop();
  EXPECT_TRUE(dropped.service->CanRetry());
  ServiceRun answered;
  answered.Run(400, R"({"status":{"code":1,"message":""},"data":{"errors":[]}})");
  EXPECT_FALSE(answered.service->CanRetry());
  ASSERT_EQ(answered.outcome.size(), 1u);
  EXPECT_EQ(answered.outcome[0].rfind("error: ", 0), 0u);
}

TEST(ServerRequestServiceTest, AMissingClientTakesTheErrorPath) {
  ServiceRun run;
  run.service->SetClient(nullptr);
  // Validate throws before the transport is called, so the task completes without a reply.
  auto task = run.service->Execute();
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  ASSERT_EQ(run.outcome.size(), 1u);
  EXPECT_EQ(run.outcome[0], "error: no request client is set");
}

}  // namespace

namespace {

// Both spellings are masked, "token=" and "psw: " with a space, while the text in front of them
// stays readable.
TEST(ServerRequestServiceTest, ExceptionDescriptionsNeverCarryCredentialValues) {
  const auto text =
      DescribeException(std::make_exception_ptr(std::runtime_error("login failed: token=tok-123 psw: aes-pw-9")));
  EXPECT_EQ(text.find("tok-123"), std::string::npos) << text;
  EXPECT_EQ(text.find("aes-pw-9"), std::string::npos) << text;
  EXPECT_NE(text.find("login failed"), std::string::npos);
  EXPECT_EQ(DescribeException(nullptr), "no error");
}

}  // namespace
