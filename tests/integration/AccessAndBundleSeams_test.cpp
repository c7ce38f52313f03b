// The access manager and the bundle loader against the stand-in server where the server is slow
// or gone: a cleared queue drops the answer still on its way, a retry's failure is the one the
// screen and a later maintenance replay hear, a bundle that cannot be fetched tells everyone who
// waited for it, and an unreachable bundle list is not asked again on every load.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "FramePump.h"
#include "devserver/ApiHost.h"
#include "devserver/DevServer.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/core/cConstData.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "server/access/ServerAccessManager.h"
#include "server/access/ServerRequestService.h"
#include "server/access/sync/RecordingAccountSyncTarget.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/ApiTestSupport.h"
#include "server/api/transport/Configuration.h"
#include "server/records/ApiRecordFamily.h"
#include "ui/dialogs/WindowConnectionErrorPopupPage.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// The server is told to expect this token and the client sends it as a header, so both sides must
// use the same constant.
constexpr const char* kSeamToken = "Tok-Seams-3";
constexpr const char* kSeamPassword = "seams-aes-password-3";
constexpr const char* kSeamMaintenance = R"({"status":{"code":90000001,"message":"m"},"data":{}})";

// The smallest request the access manager can carry: a post to probe/run with the single field n
// as its body. The field list after the class is what WriteBody relies on, so a new field has to
// be named there too.
class SeamProbe : public pav::api::RequestBasic {
 public:
  SeamProbe()
      : RequestBasic("probe/run",
                     pav::api::CommonStatusTable<pav::api::ApiResponse200<pav::api::testing::ProbeResponse200Data>>(),
                     "Post", "aes", 1) {}
  std::int32_t n = 1;
  std::string SerializeBody() const override { return WriteBody(*this); }

 protected:
  void _ProcessResponse() override {}
};
ENGINE_JSON_FIELDS(SeamProbe, n)

// Counts the answers that reach the service's own handling.
class SeamProbeService : public ServerRequestService<SeamProbe, ServerData::ResponseDataBase> {
 public:
  int syncs = 0;

 protected:
  // Counts first and then lets the base class do its normal work, so the probe behaves like an
  // ordinary service. A count of 0 proves that an answer was dropped before it got this far.
  void Sync() override {
    ++syncs;
    ServerRequestService<SeamProbe, ServerData::ResponseDataBase>::Sync();
  }
};

// Puts a real client, sender and access manager in front of a local server, so that requests
// travel over HTTP. The tests then inject faults on the server side and watch what reaches the
// callbacks, the log and the dialogs.
class AccessSeamsIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(server_.Start(&error)) << error;
    engine::Settings settings =
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
    // The server's address is read after Start and laid over the settings file, and the client's
    // transport settings are built from the result further down.
    settings.Overlay(engine::Settings::Parse(R"({"server":{"apiBaseUrl":")" + server_.BaseUrl() + R"("}})"));
    engine::Settings::SetCurrent(settings);
    api_.SetSigningSecret(settings.GetString("server.secrets.rsaSigningSecret"));
    api_.SetAesPassword(kSeamPassword);
    api_.SetExpectedToken(kSeamToken);
    api_.Add("POST", "probe/run", true, [this](const devserver::ApiCall&) {
      // Counts the requests that reach the handler itself; one that an injected fault answers or
      // drops is not counted.
      ++calls_;
      devserver::ApiReply reply;
      reply.status = 200;
      reply.json = R"({"status":{"code":0,"message":"ok"},"timesync":1700000000,"data":{"score":1,"label":"x"}})";
      reply.seal = devserver::ApiSeal::Sealed;
      return reply;
    });
    auto sender = std::make_shared<pav::api::EngineHttpSender>(http_);
    client_ = std::make_shared<pav::api::PavServerRequestService>(
        sender, pav::api::TransportSettings::FromSettings(settings), std::make_shared<engine::di::MessageBus>());
    manager_ = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
    manager_->SetClient(client_);
    manager_->SetURL(server_.BaseUrl());
    // The service binding, the password and the header table are shared by the whole process, so
    // each SetUp writes them anew.
    ServiceLocator::Bind<IAccountSyncTarget>(target_);
    pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>(kSeamPassword));
    pav::api::Configuration::ApiKeyExtra()["x-sl-token"] = kSeamToken;
  }
  void TearDown() override { server_.Stop(); }

  // Runs game frames until the predicate holds. Each round steps the world, lets the HTTP client
  // deliver what has arrived and sleeps a millisecond, since the server works in real time; 8000
  // frames therefore wait at least eight seconds. The predicate is checked once more after the
  // last frame.
  bool Pump(const std::function<bool()>& pred, int maxFrames = 8000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      world_.world.Step(1);
      http_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  // Sends one probe and notes its outcome in the log as "ok" or "error: ...". The callbacks keep a
  // reference to the log, so it has to outlive the request. The handle is optional for the caller,
  // and stays empty when the manager returns none.
  std::shared_ptr<SeamProbeService> Probe(std::vector<std::string>& log, std::optional<engine::Task<void>>* handle) {
    auto service = std::make_shared<SeamProbeService>();
    service->SetRequest(std::make_shared<SeamProbe>());
    auto task = manager_->Request<SeamProbe, ServerData::ResponseDataBase>(
        service, [&log](auto) { log.push_back("ok"); },
        [&log](std::exception_ptr e) { log.push_back("error: " + DescribeException(e)); });
    if (handle != nullptr) *handle = task;
    return service;
  }

  uipages_test::PageWorld world_;
  engine::net::HttpClient http_;
  devserver::DevServer server_{devserver::DevServerOptions{}};
  // Built from the server's routes, so it must stay declared after server_.
  devserver::ApiHost api_{server_.Routes()};
  std::shared_ptr<RecordingAccountSyncTarget> target_ = std::make_shared<RecordingAccountSyncTarget>();
  std::shared_ptr<pav::api::PavServerRequestService> client_;
  engine::Ref<ServerAccessManager> manager_;
  // Atomic because the handler that raises it may run on a different thread from the test that
  // reads it.
  std::atomic<int> calls_{0};
};

TEST_F(AccessSeamsIntegration, AClearedQueueDropsTheAnswerStillOnItsWay) {
  // The delay applies to one request, so the second probe further down is answered at once.
  server_.Faults().Add("/api/probe/run", devserver::Fault::Delay(400).Once());
  std::vector<std::string> log;
  std::optional<engine::Task<void>> handle;
  auto service = Probe(log, &handle);
  ASSERT_TRUE(Pump([&] { return manager_->RunningCount() == 1u; }, 100));
  // A predicate that is never true just runs 20 frames, which gives the request time to leave
  // while the answer is still held back.
  Pump([] { return false; }, 20);
  manager_->ClearTasks();
  ASSERT_TRUE(handle.has_value());
  // Clearing ends the task as completed successfully, so code waiting on the handle goes on
  // without an exception.
  EXPECT_TRUE(handle->IsCompletedSuccessfully());
  // Emptied here so that the later check for a server dialog sees only what was logged after the
  // clearing.
  world_.world.ClearLogs();
  // Long past the server's delay: whatever it answered reached nobody.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
  // Three times the server's delay. The 4000 frames sleep at least four seconds in total, so the
  // clock ends this wait and not the frame limit.
  Pump([&] { return std::chrono::steady_clock::now() > until; }, 4000);
  EXPECT_EQ(service->syncs, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(world_.world.HasLog("server dialog"));
  // The dropped request must not leave the manager looking busy.
  EXPECT_FALSE(manager_->IsConnecting());

  // The queue goes on with the next request.
  auto next = Probe(log, &handle);
  ASSERT_TRUE(Pump([&] { return handle->IsCompleted(); }));
  EXPECT_EQ(next->syncs, 1);
  EXPECT_EQ(log, std::vector<std::string>{"ok"});
}

TEST_F(AccessSeamsIntegration, AfterARetryTheScreenAndTheMaintenanceReplayHearTheCurrentFailure) {
  // The first attempt gets its connection dropped, which is the failure that brings up the dialog
  // with the retry button.
  server_.Faults().Add("/api/probe/run", devserver::Fault::Drop().Once());
  std::vector<std::string> log;
  Probe(log, nullptr);
  ASSERT_TRUE(Pump([&] { return world_.world.HasLog("server dialog: message 828"); }, 3000));
  world_.Settle();
  auto popup = world_.pages->FindPageType<WindowConnectionErrorPopupPage>();
  ASSERT_TRUE(popup);
  // Added before the button is pressed, because the press sends the request again and the fault
  // has to be in place by then.
  server_.Faults().Add("/api/probe/run", devserver::Fault::Answer(503, kSeamMaintenance).Once());
  ASSERT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/RetryButton"));
  ASSERT_TRUE(Pump([&] { return world_.world.HasLog("server dialog: message 327"); }, 3000));
  // The same error callback runs twice, once for the dropped attempt and once for the retry.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("no answer"), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("503"), std::string::npos) << "the screen hears the retry's failure: " << log[1];

  // Within the thirty seconds a second probe replays the maintenance with that same failure.
  std::vector<std::string> replay;
  std::optional<engine::Task<void>> handle;
  Probe(replay, &handle);
  // No handle comes back, because the request is refused before it is queued.
  EXPECT_FALSE(handle.has_value());
  // There is no Pump since the call, so the error callback must have run inside Request.
  ASSERT_EQ(replay.size(), 1u);
  EXPECT_NE(replay[0].find("503"), std::string::npos) << replay[0];
  // The drop and the 503 were both served by faults, and the replay sent nothing, so the handler
  // was never reached.
  EXPECT_EQ(calls_.load(), 0);
}

// ---- bundles

const std::string kSeamSettings = (engine::testing::SourceRoot() / "data/settings/local.json").string();
// The ver_1 folder follows from the version given to the bundle tool and to the loader; a change
// of one needs all three.
const std::string kSeamListPath = "/assets/assetbundles/ver_1/android_nrm/ablist.json";

void WriteSeamFile(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

// Builds real bundles once for the whole suite and gives each test its own server and loader over
// them, so faults, request logs and the loader's list state do not carry over.
class BundleSeamsIntegration : public ::testing::Test {
 protected:
  static std::filesystem::path Root() {
    // The process id keeps test processes running side by side out of each other's folder.
    return std::filesystem::temp_directory_path() / ("bundle_seams_" + std::to_string(::getpid()));
  }
  static std::filesystem::path HostDir() { return Root() / "host"; }

  static void SetUpTestSuite() {
    const std::filesystem::path input = Root() / "input";
    std::filesystem::remove_all(Root());
    WriteSeamFile(input / "Font/FontDefine/DontClearFonts.asset",
                  R"({"type": "DontClearABList", "data": {"m_dontRemoveAb": []}})");
    WriteSeamFile(input / "UI/Icon/a.txt", "icon");
    WriteSeamFile(input / "UI/Other/b.txt", "other");
    // The shell opens mkbundle.log under Root, which exists by now because the input files were
    // written below it. The tool and the tests read the same settings file.
    const std::string command = std::string(PAV_MKBUNDLE) + " " + input.string() + " " + HostDir().string() +
                                " --version 1 --settings " + kSeamSettings + " > " + (Root() / "mkbundle.log").string() +
                                " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(Root()); }

  void SetUp() override {
    engine::EngineRuntime::Install();
    devserver::DevServerOptions options;
    options.assetsDir = HostDir();
    server = std::make_unique<devserver::DevServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    engine::Settings settings = engine::Settings::LoadFile(kSeamSettings);
    settings.Overlay(nlohmann::json{{"assets", {{"baseUrl", server->BaseUrl() + "/assets/"}}}});
    engine::Settings::SetCurrent(settings);
    // Must equal the --version given to the bundle tool, or the loader would look in a folder that
    // was not built.
    cConstData::AbVer() = "1";
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  }
  void TearDown() override { server->Stop(); }

  bool Pump(const std::function<bool()>& done, int maxFrames = 1500) {
    return frame_pump::PumpFrames(
        world, [] {}, done, maxFrames, 0.01f);
  }
  // Matches on the end of the path, so a bare file name is enough to count the requests for it.
  std::size_t Requests(const std::string& suffix) {
    std::size_t n = 0;
    for (const auto& entry : server->Log().Entries()) n += entry.path.ends_with(suffix) ? 1 : 0;
    return n;
  }
  // Starts a load; *result is set to 1 (asset) or 0 (none) when it calls back.
  void StartLoad(const std::string& path, int* result) {
    // Callers start the result at -1, which keeps "not called back yet" apart from 0, "called back
    // with nothing". The int must live until the callback has run.
    loader->LoadAssetAsync<engine::TextAsset>(path, [result](std::shared_ptr<engine::TextAsset> a) { *result = a ? 1 : 0; });
  }

  engine::testing::World world;
  std::unique_ptr<devserver::DevServer> server;
  engine::Ref<GeneralResourceLoader> loader;
};

TEST_F(BundleSeamsIntegration, ABundleThatCannotBeFetchedCallsEveryWaiterBackWithTheFailure) {
  const std::string name = AssetBundleLoadExecuter::GetAssetBundleFileName("UI/Icon");
  std::string served;
  for (const auto& file : std::filesystem::recursive_directory_iterator(HostDir())) {
    const std::string path = file.path().generic_string();
    // Turns the file's place on disk into its address: what follows the host folder and its slash
    // is put behind /assets/, so host/x/y is served as /assets/x/y.
    if (path.ends_with(name)) served = "/assets/" + path.substr(HostDir().generic_string().size() + 1);
  }
  ASSERT_FALSE(served.empty());
  devserver::Fault missing = devserver::Fault::Status(404);
  missing.delayMs = 200;  // long enough for the second load to find the fetch under way
  server->Faults().Add(served, missing);
  int first = -1, second = -1;
  StartLoad("UI/Icon/a.txt", &first);
  // A different asset path, yet it has to end up waiting for the same bundle as the first load;
  // the single request and the log line checked below depend on that.
  StartLoad("UI/More/Icon/a.txt", &second);
  ASSERT_TRUE(Pump([&] { return first >= 0 && second >= 0; }));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0) << "the waiter hears of the failed fetch";
  EXPECT_EQ(Requests(name), 1u) << "the waiter does not fetch again";
  EXPECT_TRUE(world.HasLog("could not be fetched for another load"));

  // A later load tries again, and once the host serves the bundle it loads.
  server->Faults().Clear();
  int later = -1;
  // Shows that the failure is not remembered: the same path is fetched anew.
  StartLoad("UI/Icon/a.txt", &later);
  ASSERT_TRUE(Pump([&] { return later >= 0; }));
  EXPECT_EQ(later, 1);
}

TEST_F(BundleSeamsIntegration, AnUnreachableListIsNotAskedAgainOnEveryLoad) {
  // Without Once the fault stays until it is cleared, so a second request for the list would fail
  // as well and show up in the count.
  server->Faults().Add(kSeamListPath, devserver::Fault::Status(503));
  int a = -1, b = -1;
  StartLoad("UI/Icon/a.txt", &a);
  ASSERT_TRUE(Pump([&] { return a >= 0; }));
  StartLoad("UI/Other/b.txt", &b);
  // Only the callback matters here; whether the asset was found is left open.
  ASSERT_TRUE(Pump([&] { return b >= 0; }));
  EXPECT_EQ(Requests("ablist.json"), 1u) << "the second load went on without asking for the list";

  // The list is asked for again after a while, and at once after the list is cleared.
  server->Faults().Clear();
  // Moves game time one second past the retry wait, in half-second steps, without waiting in real
  // time.
  world.StepSeconds(static_cast<float>(AssetBundleLoadExecuter::kListRetrySeconds) + 1.f, 0.5f);
  int c = -1;
  StartLoad("UI/Icon/a.txt", &c);
  ASSERT_TRUE(Pump([&] { return c >= 0; }));
  EXPECT_EQ(c, 1);
  EXPECT_EQ(Requests("ablist.json"), 2u);
  // No time passes between this and the next load, so the third request comes from the clearing
  // alone and not from the retry wait.
  loader->ClearFileList();
  int d = -1;
  StartLoad("UI/Other/b.txt", &d);
  ASSERT_TRUE(Pump([&] { return d >= 0; }));
  EXPECT_EQ(Requests("ablist.json"), 3u);
}

}  // namespace
