/*
 * Plays short scenario books through the overlay story scene in a test world and checks what is
 * left once the scene has gone. The fixture registers both story scenes, builds one in-memory
 * bundle per chapter or book, moves to the home scene and puts two input receivers below the
 * overlay. The playing tests start a story, then mostly hand over to PlayThrough, which steps
 * frames and taps until the overlay has come and gone. The labels it meets on the way show which
 * scenarios really ran.
 */
#include "story/scenes/AdvScene.h"

#include <gtest/gtest.h>

#include "account/analytics/TrackingTestSupport.h"
#include "boot/BootTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ScriptableAsset.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "story/data/StoryDataBaseTables.h"
#include "story/scenes/StandAdvScene.h"

namespace {

// The two names the analytics facade reports, so that every scenario end can be counted.
constexpr const char* kFirst = "1100011Nml";
constexpr const char* kSecond = "10006A0_Nml";

class AdvSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdvScene::RegisterScene();
    StandAdvScene::RegisterScene();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    tracking = RecordingTracking::InstallNew();
    // The path is SCENEARIO_ASSET_NAME with both {0} marks replaced by CONFIG_FILE_NAME.
    AddRecord("ScenarioChapter/config.chapter/config.chapter.asset", engine::NovelChapter{"config", {}});
    AddBook(kFirst, "*" + std::string(kFirst) + "\nfirst page\n\nsecond page\n");
    AddBook(kSecond, "*" + std::string(kSecond) + "\nonly page\n");
    AddBook("mid_R18x", "*mid_R18x\nadult\n");
    // Without an underscore before the mark this name passes the boot record, so the scene itself
    // has to skip it.
    AddBook("R18tail", "*R18tail\nadult\n");
    // The player does not know the @open command, so this book fails to load.
    AddBook("broken", "*broken\n@open http://example\n");
    w.changer->MoveScene(SceneType::Home, std::nullopt);
    ASSERT_TRUE(w.SettleMove());
    // Input receivers of the screen below, one active and enabled, one already disabled.
    below = engine::GameObject::Create("Below")->AddComponent<engine::GraphicRaycaster>();
    belowOff = engine::GameObject::Create("BelowOff")->AddComponent<engine::GraphicRaycaster>();
    belowOff->SetEnabled(false);
  }

  template <class T>
  void AddRecord(const std::string& path, const T& value) {
    // The part up to the last slash names the bundle, the rest the asset in it:
    // "ScenarioChapter/broken.book" and "broken.book.asset" for the book "broken".
    const auto slash = path.find_last_of('/');
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(path.substr(0, slash)));
    std::string error;
    // A failed ASSERT leaves only this helper; SetUp goes on, with the test already marked as
    // failed.
    ASSERT_TRUE(builder.AddAsset(path.substr(slash + 1),
                                 engine::ScriptableAsset::Serialize(value, std::string(T::kSerializedType)), &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
  }
  void AddBook(const std::string& name, const std::string& text) {
    AddRecord("ScenarioChapter/" + name + ".book/" + name + ".book.asset", engine::NovelBook{name, text});
  }

  // Empty both before the overlay exists and after it has gone; PlayThrough tells the two apart by
  // the started flag.
  engine::Ref<AdvScene> Scene() {
    auto scenes = engine::FindObjectsOfType<AdvScene>();
    return scenes.empty() ? engine::Ref<AdvScene>() : scenes.front();
  }
  // Steps until the overlay plays, then taps through every page until it is gone.
  bool PlayThrough(int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      w.world.Step();
      engine::Ref<AdvScene> scene = Scene();
      if (scene == nullptr && w.changer->OverlayCount() == 0 && started) return true;
      if (scene != nullptr) started = true;
      if (scene != nullptr && scene->m_engine != nullptr) {
        // Read before the tap, in each frame with a player, so frames without a current label add
        // an empty string to the set.
        labels.insert(scene->m_engine->CurrentLabel());
        scene->m_engine->Tap();
      }
    }
    return false;
  }

  boot_test::SceneWorld w;
  std::shared_ptr<RecordingTracking::Log> tracking;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  engine::Ref<engine::GraphicRaycaster> below, belowOff;
  std::set<std::string> labels;
  bool started = false;
};

// Of the seven names, "flagged" falls to the r18 flag in the table, "b_R18" to its mark, and
// "../x" and "c:d" to the bundle-key check. "cR18" stays because the mark counts only with its
// underscore.
TEST_F(AdvSceneTest, TheBootRecordDropsAdultNamesAndNamesOutsideTheBundleKeys) {
  StoryDataBaseTables::Tables tables;
  auto main = std::make_shared<MainStoryDataTable>();
  MainStoryData adult;
  adult.scenario_name = "flagged";
  adult.r18 = true;
  main->table.push_back(adult);
  tables.main = main;
  StoryDataBaseTables::Instance()->SetTables(tables);
  EXPECT_EQ(AdvScene::MakeBootRecord({"a", "flagged", "b_R18", "cR18", "../x", "c:d", "d"}),
            R"({"scenarioNames":["a","cR18","d"]})");
}

TEST_F(AdvSceneTest, TwoScenariosPlayThenTheSceneGoesOnceAndTheScreenBelowComesBack) {
  int finished = 0;
  AdvScene::CallAdvScene({kFirst, kSecond}, true, true, true);
  // Setting this after the call is early enough, because no frame has run yet.
  w.changer->SetTakeFinishFunction([&] { ++finished; });
  EXPECT_FALSE(below->enabled()) << "the screen below takes no touches while the story plays";
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(labels, (std::set<std::string>{"", kFirst, kSecond}));
  EXPECT_EQ(tracking->events,
            (std::vector<std::string>{"af_tutorial_scenario_0_1_clear once", "af_tutorial_scenario_0_3_rin_clear once"}));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(below->enabled());
  EXPECT_FALSE(belowOff->enabled()) << "a receiver disabled before the call stays disabled";
  // The list is shared by the whole class, so entries left here would still be there at the next
  // call.
  EXPECT_TRUE(AdvScene::RaycasterList().empty());
}

TEST_F(AdvSceneTest, NamesWithR18AreSkippedLaterAndALastOneEndsTheScene) {
  AdvScene::CallAdvScene({kFirst, "mid_R18x", kSecond, "R18tail"}, false, false, true);
  ASSERT_TRUE(PlayThrough());
  EXPECT_FALSE(labels.contains("R18tail"));
  EXPECT_TRUE(labels.contains(kSecond));
  // "mid_R18x" never reached the scene: it carries "_R18".
  EXPECT_FALSE(labels.contains("mid_R18x"));
}

// A load failure must end like a normal finish: receivers restored and the caller told once.
TEST_F(AdvSceneTest, APlayerThatCannotLoadEndsTheSceneAndTheTakeFinishRunsOnce) {
  int finished = 0;
  AdvScene::CallAdvScene({"broken"}, true, true, true);
  w.changer->SetTakeFinishFunction([&] { ++finished; });
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(below->enabled());
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "unknown command"));
}

TEST_F(AdvSceneTest, TheBackKeyOpensAndClosesTheLog) {
  AdvScene::CallAdvScene({kFirst}, true, true, true);
  ASSERT_TRUE(w.world.StepUntil([&] { return Scene() != nullptr && Scene()->m_engine->IsPlaying(); }, 300));
  engine::Ref<AdvScene> scene = Scene();
  // True means that the scene has used up the key press.
  EXPECT_TRUE(scene->OnBackFunction("back"));
  EXPECT_TRUE(scene->m_engine->uiManager.isLogOpen);
  scene->m_engine->Tap();
  EXPECT_EQ(scene->m_engine->CurrentPage(), 0) << "no advance under the log";
  scene->OnBackFunction("back");
  EXPECT_FALSE(scene->m_engine->uiManager.isLogOpen);
}

TEST_F(AdvSceneTest, TheFullStorySceneRunsItsEndActionOnceAfterTheOverlay) {
  int ends = 0;
  StandAdvScene::CallGameAdv(
      {kSecond}, [&] { ++ends; }, false);
  ASSERT_TRUE(PlayThrough(900));
  // A few more frames would show an end action that runs a second time.
  w.world.Step(3);
  EXPECT_EQ(ends, 1);
  // The stored action is empty after its run, so a later story cannot fire it again.
  EXPECT_FALSE(StandAdvScene::EndAction());
  EXPECT_TRUE(labels.contains(kSecond));
}

}  // namespace
