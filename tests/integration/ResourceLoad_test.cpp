// The resource loader against the stand-in asset host, with bundles built by mkbundle.
#include <gtest/gtest.h>

#include <unistd.h>
#include "engine/testing/SourceRoot.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FramePump.h"
#include "devserver/DevServer.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/World.h"
#include "foundation/core/cConstData.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {
namespace fs = std::filesystem;
using Executer = AssetBundleLoadExecuter;

// Both sides read this one file: mkbundle gets it as --settings and SetUp loads it for the loader,
// so bundles are built and read under the same values.
const std::string kSettings = (engine::testing::SourceRoot() / "data/settings/local.json").string();
// Written as the server logs it. The folder ver_1 has to agree with mkbundle's --version 1 and
// with the AbVer of "1" set in SetUp.
const std::string kListPath = "/assets/assetbundles/ver_1/android_nrm/ablist.json";

void Write(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

// A file that cannot be opened reads as an empty string, so a caller that needs content has to
// check for it.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The bundles are built once for the suite, while each test gets its own world, server and loader.
// Tests drive the loader by stepping frames and then judge it by the server's request log, which
// starts empty with every new server, so a load answered from the cache shows as a count that did
// not grow.
class ResourceLoadTest : public ::testing::Test {
 protected:
  // The process id keeps two runs on one machine out of each other's folders; within a run each
  // call gives the same path.
  static fs::path Root() { return fs::temp_directory_path() / ("resload_it_" + std::to_string(::getpid())); }
  static fs::path HostDir() { return Root() / "host"; }
  static fs::path BundleDir() { return HostDir() / "assetbundles" / "ver_1" / "android_nrm"; }

  // Writes one input folder per bundle, 17 in all, and has mkbundle turn them into the host's
  // tree. Tests depend on the exact set: a folder added here also changes the expected 16 in the
  // bulk download test.
  static void SetUpTestSuite() {
    const fs::path input = Root() / "input";
    fs::remove_all(Root());
    Write(input / "Font/FontDefine/DontClearFonts.asset", R"({"type": "DontClearABList", "data": {"m_dontRemoveAb": []}})");
    Write(input / "UI/Icon/a.txt", "icon");
    for (int i = 0; i < 10; ++i) Write(input / ("Many/b" + std::to_string(i) + "/x.txt"), "many " + std::to_string(i));
    Write(input / "Dep/Top/t.txt", "top");
    Write(input / "Dep/A/a.txt", "a");
    Write(input / "Dep/B/b.txt", "b");
    Write(input / "MdF_Output/Data/table.asset", R"({"type": "", "data": {"rows": [1, 2, 3]}})");
    Write(input / "Later/L/l.txt", "later");
    // Dep/B is named by both Dep/Top and Dep/A, which is what gives it two references when Dep/Top
    // is loaded. no_1st_dl keeps Later/L out of the bulk download.
    Write(input / "bundles.json", R"({"bundles": {
      "Dep/Top": {"dependencies": ["Dep/A", "Dep/B"]},
      "Dep/A": {"dependencies": ["Dep/B"]},
      "Later/L": {"no_1st_dl": true}}})");
    // Both output streams go to a log file, so a failed build can show its messages in the
    // assertion below.
    const std::string command = std::string(PAV_MKBUNDLE) + " " + input.string() + " " + HostDir().string() +
                                " --version 1 --settings " + kSettings + " > " + (Root() / "mkbundle.log").string() +
                                " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Read(Root() / "mkbundle.log");
  }
  static void TearDownTestSuite() { fs::remove_all(Root()); }

  // The order matters: the server has to be running before its BaseUrl goes into the settings, and
  // the settings and AbVer have to stand before a test's first load. Setting AbVer here also
  // undoes the values "bad" and "../1" that some tests leave in it.
  void SetUp() override {
    engine::EngineRuntime::Install();
    devserver::DevServerOptions options;
    options.assetsDir = HostDir();
    server = std::make_unique<devserver::DevServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    engine::Settings settings = engine::Settings::LoadFile(kSettings);
    settings.Overlay(nlohmann::json{{"assets", {{"baseUrl", server->BaseUrl() + "/assets/"}}}});
    engine::Settings::SetCurrent(settings);
    cConstData::AbVer() = "1";
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // The cast is unchecked, so the loader's executer has to be an AssetBundleLoadExecuter; tests
    // need that type for its download counters.
    executer = std::static_pointer_cast<Executer>(loader->LoadExecuter());
  }
  void TearDown() override { server->Stop(); }

  // Steps frames of 10 ms, giving the loopback a moment between them.
  bool Pump(const std::function<bool()>& done, int maxFrames = 1500) {
    // With the default 1500 frames of 0.01 s, a condition has 15 s of game time to come true.
    return frame_pump::PumpFrames(
        world, [] {}, done, maxFrames, 0.01f);
  }
  std::size_t Requests(const std::string& path) { return server->Log().Count("GET", path); }
  // Counts by the .bytes ending, which leaves out the request for ablist.json. Repeated requests
  // for one bundle count each time.
  std::size_t BundleRequests() {
    std::size_t n = 0;
    for (const auto& entry : server->Log().Entries()) n += entry.path.ends_with(".bytes") ? 1 : 0;
    return n;
  }
  // A host file is named by its hash followed by the bundle's file name, so the file is found by
  // its ending. The result is the URL path the server logs, or an empty string if no file matches.
  static std::string BundlePath(const std::string& key) {
    const std::string name = Executer::GetAssetBundleFileName(key);
    for (const auto& file : fs::directory_iterator(BundleDir())) {
      const std::string file_name = file.path().filename().string();
      if (file_name.ends_with(name)) return "/assets/assetbundles/ver_1/android_nrm/" + file_name;
    }
    return {};
  }
  // Waits for the callback, not for a non-null asset: a failed load also calls back, with null,
  // and tests of bad lists rely on getting that null.
  template <class T>
  ResourcePtr<T> Load(const std::string& path) {
    ResourcePtr<T> result;
    bool called = false;
    loader->LoadAssetAsync<T>(path, [&](ResourcePtr<T> a) {
      result = a;
      called = true;
    });
    EXPECT_TRUE(Pump([&] { return called; })) << path;
    return result;
  }

  // Declared first and so destroyed last, after the loader, executer and server members are gone.
  engine::testing::World world;
  std::unique_ptr<devserver::DevServer> server;
  engine::Ref<GeneralResourceLoader> loader;
  std::shared_ptr<Executer> executer;
};

TEST_F(ResourceLoadTest, AnAssetLoadsFromTheListsBaseVersionFolder) {
  auto icon = Load<engine::TextAsset>("UI/Icon/a.txt");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Text(), "icon");
  EXPECT_EQ(Requests(kListPath), 1u);
  EXPECT_EQ(Requests(BundlePath("UI/Icon")), 1u);
  auto handle = Executer::GetAssetBundleRefByName("UI/Icon");
  ASSERT_NE(handle, nullptr);
  EXPECT_TRUE(handle->IsExplicitBundle());
  EXPECT_EQ(handle->RefCount(), 1);
}

// The callback has to run inside LoadAssetAsync, since it is checked before any frame is stepped.
// The three frames afterwards give a late request the chance to show up in the log.
TEST_F(ResourceLoadTest, AnInvalidPathLogsAndSendsNothing) {
  bool called = false;
  loader->LoadAssetAsync<engine::TextAsset>("a/b.txt", [&](std::shared_ptr<engine::TextAsset> a) { called = a == nullptr; });
  EXPECT_TRUE(called);
  world.Step(3);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "error : cannot load. a/b.txt . type is TextAsset"));
  EXPECT_TRUE(server->Log().Entries().empty());
}

// The 150 ms delay holds the downloads open long enough to overlap; with quick answers the peak
// could pass unseen between two checks. Ten loads against a limit of nine leave one waiting until
// another ends.
TEST_F(ResourceLoadTest, TenLoadsOfDifferentBundlesKeepAtMostNineInFlight) {
  server->Faults().Add("/assets/assetbundles/ver_1/android_nrm/*", devserver::Fault::Delay(150));
  int done = 0;
  for (int i = 0; i < 10; ++i) {
    loader->LoadAssetAsync<engine::TextAsset>("Many/b" + std::to_string(i) + "/x.txt",
                                              [&](std::shared_ptr<engine::TextAsset> a) { done += a ? 1 : 0; });
  }
  int most = 0;
  ASSERT_TRUE(Pump([&] {
    most = std::max(most, executer->DownloadingCount());
    return done == 10;
  }));
  EXPECT_EQ(most, 9);
  EXPECT_EQ(BundleRequests(), 10u);
}

// Both paths are expected to end at the bundle Many/b1, although no folder Many/Other/b1 was
// built. The later load is checked without a frame in between, so its callback has to come from
// within the call.
TEST_F(ResourceLoadTest, TwoLoadsOfOneBundleSendOneRequestAndALoadedBundleAnswersAtOnce) {
  int done = 0;
  for (const char* path : {"Many/b1/x.txt", "Many/Other/b1/x.txt"}) {
    loader->LoadAssetAsync<engine::TextAsset>(path, [&](std::shared_ptr<engine::TextAsset> a) { done += a ? 1 : 0; });
  }
  ASSERT_TRUE(Pump([&] { return done == 2; }));
  EXPECT_EQ(Requests(BundlePath("Many/b1")), 1u);

  const int frame = engine::Time::frameCount();
  bool again = false;
  loader->LoadAssetAsync<engine::TextAsset>("Many/b1/x.txt",
                                            [&](std::shared_ptr<engine::TextAsset> a) { again = a != nullptr; });
  EXPECT_TRUE(again);
  EXPECT_EQ(engine::Time::frameCount(), frame);
  EXPECT_EQ(Requests(BundlePath("Many/b1")), 1u);
}

// Loading Dep/Top gives it one reference of its own. Dep/A gets one from Dep/Top, and Dep/B gets
// two, from Dep/Top and Dep/A. Dep/A was loaded only as a dependency and so is not explicit.
TEST_F(ResourceLoadTest, ADependencyChainCountsReferences) {
  ASSERT_NE(Load<engine::TextAsset>("Dep/Top/t.txt"), nullptr);
  auto top = Executer::GetAssetBundleRefByName("Dep/Top");
  auto a = Executer::GetAssetBundleRefByName("Dep/A");
  auto b = Executer::GetAssetBundleRefByName("Dep/B");
  ASSERT_TRUE(top && a && b);
  EXPECT_EQ(top->RefCount(), 1);
  EXPECT_EQ(a->RefCount(), 1);
  EXPECT_EQ(b->RefCount(), 2);
  EXPECT_FALSE(a->IsExplicitBundle());

  // Unloading the top releases the chain: A goes, and with it the last hold on B.
  Executer::UnloadAssetBundle("Dep/Top/t.txt", false);
  EXPECT_TRUE(a->IsUnloaded());
  EXPECT_TRUE(b->IsUnloaded());
  EXPECT_EQ(Executer::GetLoadedAssetBundle("Dep/B"), nullptr);
}

TEST_F(ResourceLoadTest, ScrambledBundlesDecodeInMemoryAndAreCachedByNameAndHash) {
  const std::string path = BundlePath("MdF_Output/Data");
  ASSERT_FALSE(path.empty());
  // The server's /assets/ stands for HostDir, so that prefix is dropped to reach the file on disk.
  const std::string served = Read(HostDir() / path.substr(std::string("/assets/").size()));
  std::string why;
  EXPECT_FALSE(engine::InspectBundle({reinterpret_cast<const std::uint8_t*>(served.data()), served.size()}, &why))
      << "the host copy is scrambled";

  auto table = Load<engine::ScriptableAsset>("MdF_Output/Data/table.asset");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Data()["rows"], nlohmann::json({1, 2, 3}));

  // Unloading first means the second load cannot be answered by a bundle still in memory; the
  // request count staying at 1 then shows it came from the cache.
  Executer::UnloadAssetBundle("MdF_Output/Data/table.asset", true);
  ASSERT_NE(Load<engine::ScriptableAsset>("MdF_Output/Data/table.asset"), nullptr);
  EXPECT_EQ(Requests(path), 1u);
}

TEST_F(ResourceLoadTest, DownloadSizeAndTheBulkDownloadFillTheCache) {
  std::string size;
  int count = -1;
  bool sized = false;
  loader->StartRoutine(loader->GetDownloadSize([&](std::string s, int c) {
    size = s;
    count = c;
    sized = true;
  }));
  ASSERT_TRUE(Pump([&] { return sized; }));
  // One Font, one UI, ten Many, three Dep and one MdF_Output bundle make 16; Later/L is the
  // seventeenth.
  EXPECT_EQ(count, 16);  // every bundle but the one not in the first download
  EXPECT_NE(size, "0.00 B");

  std::optional<bool> result;
  std::vector<std::int64_t> progress;
  loader->DownloadUpdateAsset([&](bool ok) { result = ok; },
                              [&](std::int64_t done, std::int64_t total) {
                                progress.push_back(done);
                                EXPECT_EQ(total, 16);
                              });
  ASSERT_TRUE(Pump([&] { return result.has_value(); }));
  EXPECT_TRUE(*result);
  EXPECT_EQ(progress.size(), 16u);
  EXPECT_EQ(BundleRequests(), 16u);
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty()) << "a bulk download only fills the cache";

  // Now nothing is needed: the download ends in the frame the list arrives, and sizes read 0.
  loader->ClearFileList();
  std::optional<bool> second;
  loader->DownloadUpdateAsset([&](bool ok) { second = ok; }, nullptr);
  // Each check that finds no result yet overwrites this, so at the end it holds the state one
  // frame before completion. Had the download needed a further frame after the list came, the last
  // sample would have been false.
  bool listWasPending = false;
  ASSERT_TRUE(world.StepUntil(
      [&] {
        if (second) return true;
        listWasPending = engine::EngineRuntime::Http().PendingCount() > 0;
        // Frames advance game time only, while the server answers in real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
      },
      1500, 0.01f));
  EXPECT_TRUE(*second);
  EXPECT_TRUE(listWasPending) << "completed in the frame whose poll delivered the list";
  EXPECT_EQ(BundleRequests(), 16u);
  // Without this reset the next Pump would return at once on the earlier answer.
  sized = false;
  loader->StartRoutine(loader->GetDownloadSize([&](std::string s, int c) {
    size = s;
    count = c;
    sized = true;
  }));
  ASSERT_TRUE(Pump([&] { return sized; }));
  EXPECT_EQ(size, "0.00 B");
  EXPECT_EQ(count, 0);

  // Later loads are served from the cache, scrambled bundles too.
  ASSERT_NE(Load<engine::TextAsset>("UI/Icon/a.txt"), nullptr);
  // The one request is the bulk download's own; the load added none.
  EXPECT_EQ(Requests(BundlePath("UI/Icon")), 1u);
  ASSERT_NE(Load<engine::ScriptableAsset>("MdF_Output/Data/table.asset"), nullptr);
  EXPECT_EQ(Requests(BundlePath("MdF_Output/Data")), 1u);
}

TEST_F(ResourceLoadTest, ABulkDownloadRetriesA503EveryHalfSecondOfRealTime) {
  const std::string path = BundlePath("UI/Icon");
  server->Faults().Add(path, devserver::Fault::Status(503));
  std::optional<bool> result;
  loader->DownloadUpdateAsset([&](bool ok) { result = ok; }, nullptr);
  std::vector<double> seen;
  ASSERT_TRUE(Pump([&] {
    // Notes the real time at which each new request is first seen. Four requests give three gaps
    // to check, and the 1e-6 below allows for rounding.
    if (Requests(path) > seen.size()) seen.push_back(engine::Time::realtimeSinceStartupAsDouble());
    return seen.size() >= 4;
  }));
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i] - seen[i - 1], 0.5 - 1e-6) << i;
  EXPECT_FALSE(result.has_value()) << "a 503 is not given up";
  // With the fault gone the next retry succeeds, so the same download ends with true.
  server->Faults().Clear();
  ASSERT_TRUE(Pump([&] { return result.has_value(); }));
  EXPECT_TRUE(*result);
}

// Unlike a 503, a 404 counts as lasting: the file is asked for exactly kMaxBulkLastingFailures
// times and the whole download then reports false.
TEST_F(ResourceLoadTest, ABulkDownloadGivesUpA404AfterBoundedTries) {
  const std::string path = BundlePath("UI/Icon");
  server->Faults().Add(path, devserver::Fault::Status(404));
  std::optional<bool> result;
  loader->DownloadUpdateAsset([&](bool ok) { result = ok; }, nullptr);
  ASSERT_TRUE(Pump([&] { return result.has_value(); }));
  EXPECT_FALSE(*result);
  EXPECT_EQ(Requests(path), static_cast<std::size_t>(Executer::kMaxBulkLastingFailures));
}

TEST_F(ResourceLoadTest, BadListValuesAndWrongSizesAreFailedFetches) {
  // A list of another version that points into the good folder, with damaged entries.
  const std::string icon = Executer::GetAssetBundleFileName("UI/Icon");
  const std::string many = Executer::GetAssetBundleFileName("Many/b2");
  const std::string iconFile = fs::path(BundlePath("UI/Icon")).filename().string();
  // The first 32 characters of a host file's name are its hash.
  const std::string iconHash = iconFile.substr(0, 32);
  const std::int64_t iconSize = static_cast<std::int64_t>(fs::file_size(BundleDir() / iconFile));
  // The icon's entry is right except for a size one byte too large, which shows only once the file
  // has arrived. The other hash has the proper 32 characters, so its length alone does not give it
  // away, and it has to be refused before a request is sent.
  nlohmann::json list = {{"baseVersion", "1"},
                         {"data",
                          {{{"path", icon}, {"hash", iconHash}, {"size", iconSize + 1}},
                           {{"path", many}, {"hash", "../../../../etc/passwd0000000000"}, {"size", 1}}}}};
  Write(HostDir() / "assetbundles/ver_bad/android_nrm/ablist.json", list.dump());
  cConstData::AbVer() = "bad";

  EXPECT_EQ(Load<engine::TextAsset>("UI/Icon/a.txt"), nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "the list says"));
  EXPECT_EQ(Load<engine::TextAsset>("Many/b2/x.txt"), nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "has a bad hash"));
  EXPECT_EQ(BundleRequests(), 1u) << "only the entry with good values was asked for";
  // Failed fetches have to give back their share of the counters, or they would go on counting as
  // downloads in flight.
  EXPECT_EQ(executer->DownloadingCount(), 0);
  EXPECT_EQ(executer->DownloadingSize(), 0);
}

// The load still has to call back, with null, though no list can be fetched for this version.
TEST_F(ResourceLoadTest, AServerVersionThatIsNoSafeFolderNameFetchesNoList) {
  cConstData::AbVer() = "../1";
  EXPECT_EQ(Load<engine::TextAsset>("UI/Icon/a.txt"), nullptr);
  EXPECT_EQ(Requests("/assets/assetbundles/ver_../1/android_nrm/ablist.json"), 0u);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "not usable in a URL"));
}

}  // namespace
