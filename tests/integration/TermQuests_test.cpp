// The running client against the stand-in server and the sample world: a quest with a term
// template is listed while its term holds and dropped while it does not.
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
#include "boot/title/TitleScene.h"
#include "devserver/DevServer.h"
#include "devserver/PlatformStore.h"
#include "devserver/SampleBundles.h"
#include "devserver/TitleRoad.h"
#include "devserver/TitleRoadHost.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "home/HomeScene.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/tables/TermDataBase.h"

namespace {

std::vector<int> QuestIds(const std::vector<QuestData>& quests) {
  std::vector<int> ids;
  for (const QuestData& q : quests) ids.push_back(q.Id());
  return ids;
}

bool HasQuest(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

class TermQuestsIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    const std::string settingsFile = (engine::testing::SourceRoot() / "data/settings/local.json").string();
    const auto built = devserver::BuildSampleBundles(engine::testing::SourceRoot() / "data/sample/assets",
                                                     dir_ / "host", "1", settingsFile);
    ASSERT_TRUE(built.ok) << (built.errors.empty() ? "" : built.errors.front());
    ASSERT_TRUE(server_.Start(&error)) << error;
    engine::Settings settings = engine::Settings::LoadFile(settingsFile);
    settings.Overlay(nlohmann::json{{"server", {{"apiBaseUrl", server_.BaseUrl()}}},
                                    {"platform", {{"storeBaseUrl", server_.BaseUrl()}}},
                                    {"assets", {{"baseUrl", server_.BaseUrl() + "/assets/"}}}});
    engine::Settings::SetCurrent(settings);
    host_ = std::make_unique<devserver::TitleRoadHost>(server_.Routes(), *server_.Accounts(),
                                                       settings.GetString("server.secrets.rsaSigningSecret"));
    ASSERT_TRUE(host_->Ready());
    store_ = std::make_unique<devserver::PlatformStore>(server_.Routes());
    store_->SetNickname(settings.GetString("platform.zuvLibrary.standIn.nickname"));
    engine::EngineRuntime::Install();
    boot_test::UseRepoResources();
    engine::Application::SetPersistentDataPath(dir_.string());
    ASSERT_TRUE(wiring_.Install(settings));
    BootScenes::Register();
    ASSERT_TRUE(engine::SceneManager::LoadScene("boot"));
  }
  void TearDown() override {
    server_.Stop();
    if (HasFailure()) {
      for (const auto& l : world_.Logs()) std::printf("log: %s\n", l.message.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  bool Pump(const std::function<bool()>& pred, int maxFrames = 8000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      world_.Step(1);
      wiring_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  bool RunToHome() {
    bool shown = false;
    HomeScene::SetShownListener([&shown](const std::string&) { shown = true; });
    const bool home = Pump([&shown] {
      if (shown) return true;
      engine::Ref<TitleScene> title = TitleScene::Current();
      if (!HomeScene::Arrived() && title != nullptr && !title->WaitingFor().empty()) title->Touch(title->WaitingFor());
      return false;
    });
    HomeScene::SetShownListener(nullptr);
    return home;
  }

  engine::testing::World world_;
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("term-quests-" + std::to_string(::getpid()));
  devserver::DevServer server_{devserver::DevServerOptions{0, dir_ / "host", "/assets", dir_ / "devserver"}};
  std::unique_ptr<devserver::TitleRoadHost> host_;
  std::unique_ptr<devserver::PlatformStore> store_;
  ClientWiring wiring_;
};

TEST_F(TermQuestsIntegration, AQuestInItsTermIsListedAndOneOutOfItsTermIsDropped) {
  ASSERT_TRUE(RunToHome());
  // The master-data load filled the term lookup from the downloaded table.
  ASSERT_NE(TermDataBase::Instance()->GetTermTemplate("sample_every_day"), nullptr);
  EXPECT_EQ(TermDataBase::Instance()->IsInTerm("sample_every_day"), std::optional<bool>(true));
  EXPECT_EQ(TermDataBase::Instance()->IsInTerm("sample_no_day"), std::optional<bool>(false));

  const std::shared_ptr<QuestDataBase>& quests = QuestDataBase::Instance();
  const std::vector<int> chapter = QuestIds(quests->GetQuestFromChapter(eQuestCategory::Daily, 30));
  EXPECT_TRUE(HasQuest(chapter, 3001)) << "in its term";
  EXPECT_FALSE(HasQuest(chapter, 3002)) << "out of its term";
  const std::optional<std::vector<QuestData>> released = quests->GetDataListByChapter(30);
  ASSERT_TRUE(released.has_value());
  EXPECT_TRUE(HasQuest(QuestIds(*released), 3001));
  EXPECT_FALSE(HasQuest(QuestIds(*released), 3002));
  const std::vector<int> unlocked = QuestIds(quests->GetAllUnlockedQuests());
  EXPECT_TRUE(HasQuest(unlocked, 3001));
  EXPECT_FALSE(HasQuest(unlocked, 3002));
}

}  // namespace
