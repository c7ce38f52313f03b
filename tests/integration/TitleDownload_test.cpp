// The title road with the asset host serving the sample bundles: the first run offers and runs
// the bulk download and the tables load from the bundles; a second run on the same data
// directory finds everything cached and skips the dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "boot/BootScenes.h"
#include "boot/BootTestSupport.h"
#include "boot/ClientWiring.h"
#include "boot/title/TitleAccountSummary.h"
#include "boot/title/TitleScene.h"
#include "devserver/DevServer.h"
#include "devserver/PlatformStore.h"
#include "devserver/SampleBundles.h"
#include "devserver/TitleRoadHost.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "home/HomeScene.h"
#include "masterdata/DataBaseManager.h"

namespace {

namespace fs = std::filesystem;

struct DownloadRun {
  bool home = false;
  std::vector<std::string> stages;
  std::size_t bundleGets = 0;
  std::vector<std::string> bundlePaths;
  // Asset-host requests that found nothing (a list or bundle asked for under no version, or one
  // the host does not have).
  std::vector<std::string> assetMisses;
  std::size_t failedTables = 0;
  std::string summary;
  // Every bundle-list request, in order.
  std::vector<std::string> lists;
};

class TitleDownloadIntegration : public ::testing::Test {
 protected:
  static fs::path Root() { return fs::temp_directory_path() / ("title-download-" + std::to_string(::getpid())); }
  static std::string SettingsFile() { return (engine::testing::SourceRoot() / "data/settings/local.json").string(); }

  void SetUp() override {
    fs::remove_all(Root());
    const auto built = devserver::BuildSampleBundles(engine::testing::SourceRoot() / "data/sample/assets", Root() / "host",
                                                     "1", SettingsFile());
    ASSERT_TRUE(built.ok) << (built.errors.empty() ? "" : built.errors.front());
    bundles_ = built.bundles;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(Root(), ec);
  }

  // One whole client run, tapping where a player must, on the given client data directory. With
  // switchTo the host names that bundle version from the company logo on, after the boot asked.
  DownloadRun RunOnce(const fs::path& clientDir, const std::string& switchTo = "") {
    DownloadRun run;
    engine::testing::World world;
    devserver::DevServer server{devserver::DevServerOptions{0, Root() / "host", "/assets", Root() / "devserver"}};
    std::string error;
    EXPECT_TRUE(server.Start(&error)) << error;
    engine::Settings settings = engine::Settings::LoadFile(SettingsFile());
    settings.Overlay(nlohmann::json{{"server", {{"apiBaseUrl", server.BaseUrl()}}},
                                    {"platform", {{"storeBaseUrl", server.BaseUrl()}}},
                                    {"assets", {{"baseUrl", server.BaseUrl() + "/assets/"}}}});
    engine::Settings::SetCurrent(settings);
    devserver::TitleRoadHost host(server.Routes(), *server.Accounts(),
                                  settings.GetString("server.secrets.rsaSigningSecret"));
    host.Road().SetBundleVersion("1");
    devserver::PlatformStore store(server.Routes());
    store.SetNickname(settings.GetString("platform.zuvLibrary.standIn.nickname"));
    fs::create_directories(clientDir);
    engine::Application::SetPersistentDataPath(clientDir.string());
    engine::EngineRuntime::Install();
    boot_test::UseRepoResources();
    ClientWiring wiring;
    EXPECT_TRUE(wiring.Install(settings));
    TitleScene::SetStageListener([&run, &host, switchTo](const std::string& s) {
      run.stages.push_back(s);
      if (!switchTo.empty() && s == "company logo") host.Road().SetBundleVersion(switchTo);
    });
    HomeScene::SetArrivalListener([&run](const std::string& s) { run.summary = s; });
    BootScenes::Register();
    EXPECT_TRUE(engine::SceneManager::LoadScene("boot"));
    for (int i = 0; i < 8000 && !HomeScene::Arrived(); ++i) {
      engine::Ref<TitleScene> title = TitleScene::Current();
      if (title != nullptr && !title->WaitingFor().empty()) title->Touch(title->WaitingFor());
      world.Step(1);
      wiring.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run.home = HomeScene::Arrived();
    for (const auto& entry : server.Log().Entries()) {
      if (entry.path.starts_with("/assets/") && entry.status != 200) run.assetMisses.push_back(entry.path);
      if (entry.path.ends_with("ablist.json")) run.lists.push_back(entry.path);
      if (!entry.path.starts_with("/assets/assetbundles/ver_1/") || !entry.path.ends_with(".bytes")) continue;
      ++run.bundleGets;
      run.bundlePaths.push_back(entry.path);
    }
    if (auto tables = pav::database::DataBaseManager::Instance(); tables != nullptr)
      run.failedTables = tables->GetFailedDataNames().size();
    server.Stop();
    if (!run.home || HasFailure()) {
      for (const auto& s : run.stages) std::printf("stage: %s\n", s.c_str());
      for (const auto& l : world.Logs()) std::printf("log: %s\n", l.message.c_str());
    }
    return run;
  }
  static bool HasStage(const DownloadRun& run, const std::string& text) {
    return std::find(run.stages.begin(), run.stages.end(), text) != run.stages.end();
  }
  static bool StageStarts(const DownloadRun& run, const std::string& prefix) {
    return std::any_of(run.stages.begin(), run.stages.end(), [&](const std::string& s) { return s.starts_with(prefix); });
  }

  std::size_t bundles_ = 0;
};

TEST_F(TitleDownloadIntegration, TheFirstRunDownloadsEveryBundleAndASecondRunSkipsTheDownload) {
  const fs::path client = Root() / "client";
  const DownloadRun first = RunOnce(client);
  ASSERT_TRUE(first.home);
  EXPECT_TRUE(HasStage(first, "bundle version 1"));
  EXPECT_TRUE(StageStarts(first, "first-download dialog"));
  EXPECT_TRUE(HasStage(first, "ダウンロード待機中"));
  // The boot knows the version before its first load, so what the boot and the title's first
  // screens need comes from the host on demand; the bulk download fetches the rest.
  EXPECT_TRUE(first.assetMisses.empty()) << first.assetMisses.front();
  std::size_t offered = 0;
  for (const auto& stage : first.stages) {
    const auto comma = stage.rfind(", ");
    if (stage.starts_with("download size ") && comma != std::string::npos) offered = std::stoul(stage.substr(comma + 2));
  }
  EXPECT_GT(offered, 0u);
  EXPECT_LE(offered, bundles_);
  const std::string last = "ダウンロード中(" + std::to_string(offered) + "/" + std::to_string(offered) + ")";
  EXPECT_TRUE(HasStage(first, last)) << last;
  EXPECT_GE(first.bundleGets, bundles_) << "every bundle of the host was fetched once";
  EXPECT_NE(first.summary.find("units 3"), std::string::npos) << first.summary;
  // The wallets come from the wallet manager the sync filled (category.name=amount).
  EXPECT_NE(first.summary.find("money.free_coin=1500"), std::string::npos) << first.summary;

  const DownloadRun second = RunOnce(client);
  ASSERT_TRUE(second.home);
  EXPECT_TRUE(StageStarts(second, "download size") && StageStarts(second, "download size 0"));
  EXPECT_FALSE(StageStarts(second, "first-download dialog"));
  EXPECT_FALSE(HasStage(second, "ダウンロード待機中"));
  EXPECT_EQ(second.bundleGets, 0u) << (second.bundlePaths.empty() ? "" : second.bundlePaths.front());
  EXPECT_TRUE(second.assetMisses.empty()) << second.assetMisses.front();
  // The same tables as the first run load, now from the cache.
  EXPECT_EQ(second.failedTables, first.failedTables);
}

TEST_F(TitleDownloadIntegration, ABundleVersionChangeBeforeTheTitleFetchesTheBundleListOfTheNewVersion) {
  const auto built = devserver::BuildSampleBundles(engine::testing::SourceRoot() / "data/sample/assets", Root() / "host",
                                                   "2", SettingsFile());
  ASSERT_TRUE(built.ok) << (built.errors.empty() ? "" : built.errors.front());
  const DownloadRun run = RunOnce(Root() / "client", "2");
  ASSERT_TRUE(run.home);
  EXPECT_TRUE(HasStage(run, "bundle version 2"));
  // The boot's version fetched the first list; the title's new version drops it, so the size
  // check asks for the list of the new version.
  auto first = [&](const std::string& part) {
    return std::find_if(run.lists.begin(), run.lists.end(),
                        [&](const std::string& p) { return p.find(part) != std::string::npos; });
  };
  ASSERT_NE(first("/ver_1/"), run.lists.end());
  ASSERT_NE(first("/ver_2/"), run.lists.end());
  EXPECT_LT(first("/ver_1/"), first("/ver_2/"));
  EXPECT_TRUE(StageStarts(run, "first-download dialog"));
}

}  // namespace
