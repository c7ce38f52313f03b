// The access manager against the stand-in server: the platform login through the SDK stand-in,
// then AES calls, and the server-side faults the error road reacts to.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "FramePump.h"
#include "devserver/ApiHost.h"
#include "devserver/DevServer.h"
#include "devserver/PlatformLogin.h"
#include "devserver/PlatformStore.h"
#include "engine/core/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/core/cConstData.h"
#include "server/access/QueuedRequest.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/ServerRequestService.h"
#include "server/access/sdk/ZuvSdkHttpStandIn.h"
#include "server/access/sync/RecordingAccountSyncTarget.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/Configuration.h"
#include "server/records/ApiRecordFamily.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using pav::api::testing::ProbeResponse200Data;

// SetUp gives this token and the password below to both login_, which issues them, and api_, which
// checks calls against them, so an AES call after a login runs on exactly what the login handed
// out.
constexpr const char* kIssuedToken = "Tok-Issued-By-Login-7";
constexpr const char* kIssuedPassword = "issued-aes-password-42";
constexpr const char* kOk =
    R"({"status":{"code":0,"message":"ok"},"timesync":1700000000,"data":{"score":42,"label":"Ready"}})";

// The smallest AES request the tests can send. The client posts it to probe/run, which the server
// sees as /api/probe/run: handlers are registered under the short path, faults under the full one.
class AesProbe : public pav::api::RequestBasic {
 public:
  AesProbe()
      : RequestBasic("probe/run", pav::api::CommonStatusTable<pav::api::ApiResponse200<ProbeResponse200Data>>(), "Post",
                     "aes", 1) {}
  std::int32_t n = 1;
  std::string SerializeBody() const override { return WriteBody(*this); }

 protected:
  void _ProcessResponse() override {}
};
// WriteBody takes the body's members from this list, so a member added to the class also has to be
// named here to be sent.
ENGINE_JSON_FIELDS(AesProbe, n)

class ProbeService : public ServerRequestService<AesProbe, ServerData::ResponseDataBase> {};

// The path starts from the source root, so the settings load whatever directory the test binary
// runs in.
engine::Settings LocalSettings() {
  return engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
}

// Each test gets its own server, HTTP client, world and access manager. Client and server share
// this process, and the client side advances only while a test pumps frames, so a test has to pump
// before it can expect an answer.
class ServerAccessIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(server_.Start(&error)) << error;
    engine::Settings settings = LocalSettings();
    // Only the API base URL is replaced; the other values of the local settings stay, among them
    // the signing secret read just below.
    settings.Overlay(engine::Settings::Parse(R"({"server":{"apiBaseUrl":")" + server_.BaseUrl() + R"("}})"));
    engine::Settings::SetCurrent(settings);
    // The client's settings, api_ and login_ all hold the same secret, so signatures match by
    // default. A test that wants a refusal changes one side only.
    const std::string secret = settings.GetString("server.secrets.rsaSigningSecret");
    api_.SetSigningSecret(secret);
    api_.SetAesPassword(kIssuedPassword);
    api_.SetExpectedToken(kIssuedToken);
    login_.SetSigningSecret(secret);
    login_.SetIssued(kIssuedToken, kIssuedPassword);
    // calls_ counts the requests that reach this handler. An injected fault answers in its place,
    // so the count tells a real send from a faulted one. It is atomic because the handler need not
    // run on the test's thread.
    api_.Add("POST", "probe/run", true, [this](const devserver::ApiCall& call) {
      ++calls_;
      devserver::ApiReply reply;
      // Any protocol other than 2 is answered with 400, so a probe that ends in "ok" also shows
      // that the client sent the expected protocol.
      reply.status = call.protocol == 2 ? 200 : 400;
      reply.json = kOk;
      reply.seal = devserver::ApiSeal::Sealed;
      return reply;
    });

    auto transport = pav::api::TransportSettings::FromSettings(settings);
    auto sender = std::make_shared<pav::api::EngineHttpSender>(http_);
    client_ =
        std::make_shared<pav::api::PavServerRequestService>(sender, transport, std::make_shared<engine::di::MessageBus>());
    manager_ = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
    manager_->SetClient(client_);
    manager_->SetURL(server_.BaseUrl());
    // ServiceLocator bindings are static and outlast a test, so every SetUp binds the SDK and the
    // sync target again with this fixture's own objects.
    ServiceLocator::Bind<IZuvSdk>(std::make_shared<ZuvSdkHttpStandIn>(sender, server_.BaseUrl()));
    ServiceLocator::Bind<IAccountSyncTarget>(target_);
  }

  // Stopping here comes before the members are destroyed. The probe handler captures this and
  // writes calls_, which as the last member is the first to go.
  void TearDown() override { server_.Stop(); }

  // Frames as the client runs them, polling the HTTP client, until pred holds (bounded).
  bool Pump(const std::function<bool()>& pred, int maxFrames = 8000) {
    // Polling happens inside the frame loop, so responses arrive between frames on the test's
    // thread. The result is false when maxFrames pass without pred holding, which is why callers
    // assert on it.
    return frame_pump::PumpFrames(
        world_.world, [this] { http_.Poll(); }, pred, maxFrames);
  }

  // Sets the same two static values a platform login installs, for tests that are not about
  // logging in. They survive the test, so the login tests erase what they check before they start.
  void InstallLoginDirectly() {
    pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kIssuedPassword));
    pav::api::Configuration::ApiKeyExtra()["x-sl-token"] = kIssuedToken;
  }

  // Both callbacks keep a reference to log, so the caller's vector has to outlive the task. The
  // result is empty when the manager refuses to start the request; the error callback can still
  // have run by then.
  std::optional<engine::Task<void>> Probe(std::vector<std::string>& log, int timeout = 0) {
    auto request = std::make_shared<AesProbe>();
    request->SetTimeout(timeout);
    auto service = std::make_shared<ProbeService>();
    service->SetRequest(request);
    return manager_->Request<AesProbe, ServerData::ResponseDataBase>(
        service, [&log](auto) { log.push_back("ok"); }, [&log](std::exception_ptr) { log.push_back("error"); });
  }

  // Looks for the dialog's log line, not the popup itself. A line left by an earlier dialog would
  // match too, so a test expecting the same text twice clears the logs in between.
  bool DialogShown(const std::string& text) {
    return Pump([&] { return world_.world.HasLog("server dialog: message " + text); }, 3000);
  }

  uipages_test::PageWorld world_;
  engine::net::HttpClient http_;
  // Declared before api_, login_ and store_ because each of them is constructed on its Routes().
  // Moving it below them would hand them a server that does not exist yet.
  devserver::DevServer server_{devserver::DevServerOptions{}};
  devserver::ApiHost api_{server_.Routes()};
  devserver::PlatformLogin login_{server_.Routes()};
  devserver::PlatformStore store_{server_.Routes()};
  std::shared_ptr<RecordingAccountSyncTarget> target_ = std::make_shared<RecordingAccountSyncTarget>();
  std::shared_ptr<pav::api::PavServerRequestService> client_;
  engine::Ref<ServerAccessManager> manager_;
  std::atomic<int> calls_{0};
};

TEST_F(ServerAccessIntegration, ThePlatformLoginInstallsTokenAndPasswordAndTheNextAesCallSucceeds) {
  pav::api::Configuration::ApiKeyExtra().erase("x-sl-token");
  pav::api::Configuration::SetPassword(nullptr);
  std::vector<std::string> log;
  engine::Application::SetVersion("3.2.1");
  cConstData::AbVer() = "17";
  auto login = manager_->ZuvLogin([&](auto) { log.push_back("login"); },
                                  [&](std::exception_ptr e) { log.push_back("login error: " + DescribeException(e)); });
  ASSERT_TRUE(login.has_value());
  ASSERT_TRUE(Pump([&] { return login->IsCompleted(); }));
  ASSERT_EQ(log, std::vector<std::string>{"login"});
  EXPECT_EQ(login_.Logins(), 1);
  // The identification text, the application's version and the held bundle version.
  EXPECT_EQ(login_.LastLogin().cv, "ua.hqw.hmmyt.y");
  EXPECT_EQ(login_.LastLogin().cvr, "3.2.1");
  EXPECT_EQ(login_.LastLogin().ab, "17");
  EXPECT_EQ(pav::api::Configuration::ApiKeyExtra().at("x-sl-token"), kIssuedToken);
  ASSERT_NE(pav::api::Configuration::Password(), nullptr);
  EXPECT_EQ(pav::api::Configuration::Password()->Restore().Value(), kIssuedPassword);
  EXPECT_FALSE(world_.world.HasLog(kIssuedPassword)) << "the password is never logged";

  // The probe appends to the same log as the login, so the comparison below checks both the order
  // and that neither callback ran twice.
  auto probe = Probe(log);
  ASSERT_TRUE(Pump([&] { return probe->IsCompleted(); }));
  EXPECT_EQ(log, (std::vector<std::string>{"login", "ok"}));
  EXPECT_EQ(calls_.load(), 1);
}

TEST_F(ServerAccessIntegration, ALoginWithABadSignatureIsRefusedAndNothingIsInstalled) {
  pav::api::Configuration::ApiKeyExtra().erase("x-sl-token");
  // Only the login endpoint's secret changes; the client goes on signing with the one from the
  // settings, so the two no longer agree.
  login_.SetSigningSecret("another-secret-1234");
  std::vector<std::string> log;
  auto login =
      manager_->ZuvLogin([&](auto) { log.push_back("login"); }, [&](std::exception_ptr) { log.push_back("login error"); });
  EXPECT_TRUE(DialogShown("112 (400)"));
  EXPECT_EQ(log, std::vector<std::string>{"login error"});
  EXPECT_EQ(pav::api::Configuration::ApiKeyExtra().count("x-sl-token"), 0u);
}

TEST_F(ServerAccessIntegration, MaintenanceShowsItsDialogAndASecondRequestIsNotSent) {
  InstallLoginDirectly();
  // The fault is used up by the first probe. Had the second one been sent, it would have reached
  // the handler and raised calls_ to 1, so the zero checked at the end shows it never left the
  // client.
  server_.Faults().Add("/api/probe/run",
                       devserver::Fault::Answer(503, R"({"status":{"code":90000001,"message":"m"},"data":{}})").Once());
  std::vector<std::string> log;
  Probe(log);
  EXPECT_TRUE(DialogShown("327"));
  world_.world.ClearLogs();
  // No task is returned, yet the error callback runs, which is where the second "error" in the log
  // comes from.
  EXPECT_FALSE(Probe(log).has_value());
  EXPECT_TRUE(DialogShown("327"));
  EXPECT_EQ(calls_.load(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"error", "error"}));
}

TEST_F(ServerAccessIntegration, TheResendCodeSendsAgainAndTheCallerSeesOneAnswer) {
  InstallLoginDirectly();
  // The first send gets code 10000001 from the fault, and the automatic second send reaches the
  // handler. That gives one "ok" and calls_ at 1, with no "error" in between.
  server_.Faults().Add("/api/probe/run",
                       devserver::Fault::Answer(200, R"({"status":{"code":10000001,"message":""},"data":{}})").Once());
  std::vector<std::string> log;
  auto probe = Probe(log);
  ASSERT_TRUE(Pump([&] { return probe->IsCompleted(); }));
  EXPECT_EQ(log, std::vector<std::string>{"ok"});
  EXPECT_EQ(calls_.load(), 1) << "the second send reached the endpoint";
}

TEST_F(ServerAccessIntegration, TheCancelCodeShowsItsDialog) {
  InstallLoginDirectly();
  server_.Faults().Add("/api/probe/run",
                       devserver::Fault::Answer(200, R"({"status":{"code":10001,"message":""},"data":{}})").Once());
  std::vector<std::string> log;
  Probe(log);
  EXPECT_TRUE(DialogShown("316"));
  EXPECT_TRUE(log.empty()) << "the caller hears only after OK";
}

TEST_F(ServerAccessIntegration, AnApiErrorWithStatus400Shows113) {
  InstallLoginDirectly();
  // Without Once() the fault stays in place for every probe. The dialog text carries the HTTP
  // status first and then the API code: 400, 12345.
  server_.Faults().Add("/api/probe/run",
                       devserver::Fault::Answer(400, R"({"status":{"code":12345,"message":""},"data":{"errors":[]}})"));
  std::vector<std::string> log;
  Probe(log);
  EXPECT_TRUE(DialogShown("113 (400, 12345)"));
}

TEST_F(ServerAccessIntegration, ADroppedConnectionShows828AndRetrySucceeds) {
  InstallLoginDirectly();
  server_.Faults().Add("/api/probe/run", devserver::Fault::Drop().Once());
  std::vector<std::string> log;
  auto probe = Probe(log);
  ASSERT_TRUE(DialogShown("828 (0)"));
  // The log line can appear before the popup page is ready to be found and pressed, so the world
  // settles first.
  world_.Settle();
  auto popup = world_.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/RetryButton"));
  // The original task stays open behind the dialog and completes after the retry. The caller
  // therefore hears twice: "error" for the dropped send, then "ok".
  ASSERT_TRUE(Pump([&] { return probe->IsCompleted(); }));
  EXPECT_EQ(log, (std::vector<std::string>{"error", "ok"}));
}

TEST_F(ServerAccessIntegration, AStallLongerThanTheTimeoutShows828) {
  InstallLoginDirectly();
  server_.Faults().Add("/api/probe/run", devserver::Fault::Delay(3000).Once());
  std::vector<std::string> log;
  Probe(log, 1);
  EXPECT_TRUE(DialogShown("828 (0)"));
  EXPECT_EQ(log, std::vector<std::string>{"error"});
}

TEST_F(ServerAccessIntegration, ThePlatformNicknameReachesTheMirror) {
  store_.SetNickname("Mio");
  std::vector<std::string> log;
  auto task =
      manager_->GetZuvNickname([&](auto) { log.push_back("ok"); }, [&](std::exception_ptr) { log.push_back("error"); });
  ASSERT_TRUE(task.has_value());
  ASSERT_TRUE(Pump([&] { return task->IsCompleted(); }));
  EXPECT_EQ(log, std::vector<std::string>{"ok"});
  ASSERT_TRUE(target_->metaData.has_value());
  EXPECT_EQ(target_->metaData->Nickname, "Mio");
}

TEST_F(ServerAccessIntegration, APaymentIsPublishedToldToTheServerAndConfirmed) {
  InstallLoginDirectly();
  std::vector<std::string> log;
  std::shared_ptr<ServerData::PaymentResponse> answer;
  // Used for both purchases. Each success overwrites answer and adds to log, so the checks after
  // the second call see the second payment's result.
  auto buy = [&] {
    return manager_->StartPayment(
        "sku.gem.120", "120 gems", "a pouch", 120, 1, "",
        [&](std::shared_ptr<ServerData::PaymentResponse> r) {
          answer = r;
          log.push_back("ok");
        },
        [&](std::exception_ptr e) { log.push_back("error: " + DescribeException(e)); });
  };
  auto task = buy();
  ASSERT_TRUE(task.has_value());
  ASSERT_TRUE(Pump([&] { return task->IsCompleted(); }));
  ASSERT_EQ(log, std::vector<std::string>{"ok"});
  EXPECT_EQ(answer->paymentId, "dev-payment-1");
  EXPECT_EQ(answer->paymentResultStatus, ServerData::PaymentResultStatus::Succeeded);
  const auto payments = store_.Payments();
  // An assert, because the next lines index the first payment.
  ASSERT_EQ(payments.size(), 1u);
  EXPECT_TRUE(payments[0].procedure) << "the server heard the procedure with the issued id";
  EXPECT_EQ(payments[0].callbackUrl, server_.BaseUrl() + "/gha/payment/os");

  // The player cancels the second one: an answer, not a failure.
  store_.SetDialogStatus(2);
  auto second = buy();
  ASSERT_TRUE(Pump([&] { return second->IsCompleted(); }));
  EXPECT_EQ(log, (std::vector<std::string>{"ok", "ok"}));
  EXPECT_EQ(answer->paymentResultStatus, ServerData::PaymentResultStatus::Canceled);
}

TEST_F(ServerAccessIntegration, AProcedureTheServerRefusesEndsInTheErrorDialog) {
  InstallLoginDirectly();
  server_.Faults().Add("/gha/payment/procedure", devserver::Fault::Answer(500, "down").Once());
  std::vector<std::string> log;
  manager_->StartPayment(
      "sku.1", "n", "d", 5, 1, "", [&](auto) { log.push_back("ok"); }, [&](std::exception_ptr) { log.push_back("error"); });
  EXPECT_TRUE(DialogShown("828 (0)"));
  EXPECT_EQ(log, std::vector<std::string>{"error"});
  // The payment was already published when the procedure call failed, so the store has an entry,
  // but one the server never confirmed.
  EXPECT_FALSE(store_.Payments().at(0).procedure);
}

// A quest start the client cannot report later is refused through the error road: the caller
// never gets a transaction to play the battle on, and the player sees why.
TEST_F(ServerAccessIntegration, AQuestStartWithoutItsTransactionIsAnErrorWithItsDialog) {
  InstallLoginDirectly();
  // Four ways to lack a transaction: an empty object, no data, data without a txid, and an empty
  // txid.
  const char* answers[] = {R"({})", R"({"status":{"code":0,"message":""},"timesync":1700000000})",
                           R"({"status":{"code":0,"message":""},"timesync":1700000000,"data":{}})",
                           R"({"status":{"code":0,"message":""},"data":{"txid":"","drop_list":[]}})"};
  std::string current;
  // One route serves all rounds: the handler reads current when a call arrives, so assigning the
  // string switches the next answer.
  api_.Add("POST", "quest/start", true, [&current](const devserver::ApiCall&) {
    devserver::ApiReply reply;
    reply.status = 200;
    reply.json = current;
    reply.seal = devserver::ApiSeal::Sealed;
    return reply;
  });
  for (const char* answer : answers) {
    world_.world.ClearLogs();
    current = answer;
    std::vector<std::string> log;
    auto task = manager_->StartQuest(
        5, 0, std::nullopt, 0, [&log](auto data) { log.push_back("started " + (data ? data->txid : std::string("-"))); },
        [&log](std::exception_ptr) { log.push_back("error"); });
    ASSERT_TRUE(task.has_value());
    EXPECT_TRUE(DialogShown("111")) << answer;
    EXPECT_EQ(log, std::vector<std::string>{"error"}) << answer;
    // The failed task can still be waiting on its dialog, and its callbacks refer to this round's
    // log. Clearing it here ends it before that vector goes out of scope.
    manager_->ClearTasks();
    world_.Settle();
  }
}

// A queued request that fails on a dropped connection and is sent again from the dialog hands
// its waiting screen the second answer, as if it were the first.
TEST_F(ServerAccessIntegration, AQueuedRequestRetriedFromTheDialogEndsWithTheSecondAnswer) {
  InstallLoginDirectly();
  server_.Faults().Add("/api/probe/run", devserver::Fault::Drop().Once());
  struct Answer {
    bool ok = false;
    std::shared_ptr<ServerData::ResponseDataBase> data;
  };
  // Shared between the queued routine, which fills it in, and the test, which reads it once the
  // routine has ended.
  auto answer = std::make_shared<Answer>();
  // Queue supplies the two callbacks and this function only starts the request, building a fresh
  // request and service on each call.
  queued_request::Send<ServerData::ResponseDataBase> send = [](ServerAccessManager& m, auto ok, auto err) {
    auto request = std::make_shared<AesProbe>();
    auto service = std::make_shared<ProbeService>();
    service->SetRequest(request);
    return m.Request<AesProbe, ServerData::ResponseDataBase>(service, std::move(ok), std::move(err));
  };
  auto waiting = manager_->StartRoutine(queued_request::Queue<ServerData::ResponseDataBase>(send, answer, "probe"));
  ASSERT_TRUE(DialogShown("828 (0)"));
  world_.Settle();
  EXPECT_TRUE(waiting.IsRunning()) << "the screen still waits while the dialog offers a retry";
  auto popup = world_.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/RetryButton"));
  ASSERT_TRUE(Pump([&] { return !waiting.IsRunning(); }));
  EXPECT_TRUE(answer->ok);
  EXPECT_NE(answer->data, nullptr);
  // The dropped send never reached the handler, so only the retry is counted.
  EXPECT_EQ(calls_.load(), 1);
}

}  // namespace
