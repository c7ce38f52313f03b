/*
 * Exercises the battle's entry calls against real story, tutorial and dialog code instead of
 * mocks. The fixture tests boot a world with in-memory bundles and tables, start a quest through
 * GameScene and step frames until the battle scene has its quest. The plain tests need less: they
 * set the account's progress or the message table and call the neighbours directly or through the
 * service locator. The singletons and the service locator are shared state, so each test sets up
 * the tables and bindings it relies on before it makes its call.
 */
#include "story/battle/BattleEntryNeighbours.h"

#include <gtest/gtest.h>

#include <set>

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "battle/hud/BattleHudViews.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "boot/BootTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "story/scenes/AdvScene.h"
#include "story/scenes/StandAdvScene.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// The quest row that carries a pre-battle story; quest 1 has none.
constexpr int kStoryQuest = 2;

// Installs two quests and otherwise empty quest and event tables, so a lookup finds nothing beyond
// these rows.
void SetQuests() {
  cQuestDataTable quests;
  cQuestData q;
  q.id = 1;
  q.coreLife = 10;
  // The row is copied into the table, so q can be changed and pushed again; quest 2 keeps the
  // coreLife of 10 set for quest 1.
  quests.table.push_back(q);
  // The pre-battle story: its first scenario, in the story tables' chapter "ch1".
  q.id = kStoryQuest;
  // The field named for the chapter holds the scenario and the one named for the story holds the
  // chapter. The values have to match scenario_name and chapter_name of the first story row in
  // SetUp, or the story list would not be found.
  q.bfr_btl_story_chapter_id = "10006A0_Nml";
  q.bfr_btl_story_id = "ch1";
  quests.table.push_back(q);
  QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(quests), std::make_shared<cQuestChapterTable>(),
                                       std::make_shared<cQuestTrainingDataTable>(),
                                       std::make_shared<cQuestReleaseConditionDataTable>());
  EventDataBase::Instance()->SetTables(std::make_shared<cEventDataTable>(), std::make_shared<cSubStoryDataTable>(),
                                       std::make_shared<cTrainingEventMenuDataTable>());
}

// No value removes the account's metadata altogether, which differs from a progress of 0. Any
// other call replaces the metadata with a fresh object, so fields set earlier on the old one are
// gone.
void SetTutorialProgress(std::optional<int> progress) {
  if (!progress) {
    UserData::Instance()->MetaData.reset();
    return;
  }
  UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
  UserData::Instance()->MetaData->TutorialProgress = *progress;
}

// The client's boot world with the story scenes and the battle scene, story books in bundles.
class BattleEntryStoryTest : public ::testing::Test {
 protected:
  // Settings, scene registrations, services and tables all have to be in place before the move to
  // Home at the end, because the tests start their battle from that settled scene.
  void SetUp() override {
    engine::Settings settings =
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string());
    // Nothing is downloaded: the battle's map is not in the bundles and fails at once.
    settings.Overlay(engine::Settings::Parse(R"({"assets": {"baseUrl": "none://entry-test/"}})"));
    // The overlay changes just this local copy; the code under test sees it once it has been made
    // current.
    engine::Settings::SetCurrent(std::move(settings));
    AdvScene::RegisterScene();
    StandAdvScene::RegisterScene();
    GameScene::RegisterScene();
    ServiceLocator::Bind<IBattleSceneParts>(parts);
    ServiceLocator::Bind<IBattleHudViews>(std::make_shared<BattleHudViews>());
    // GameScene reaches the class under test through this binding, not through a direct reference.
    ServiceLocator::Bind<IBattleEntryNeighbours>(std::make_shared<BattleEntryNeighbours>());
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    scratch = engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
    // The account is past the tutorial, so its steps do not interfere with the battle entry.
    SetTutorialProgress(TutorialManager::EndProgress);
    SetQuests();
    StoryDataBaseTables::Tables tables;
    auto main = std::make_shared<MainStoryDataTable>();
    MainStoryData first;
    first.id = 1;
    first.chapter_name = "ch1";
    first.scenario_name = "10006A0_Nml";
    // The rows form a chain through next_id: row 1 leads to row 2, and row 2 ends it with 0.
    // Starting from the first scenario, the list is therefore 10006A0_Nml, then 1100011Nml.
    first.next_id = 2;
    // Copying the first row keeps both scenarios in chapter ch1.
    MainStoryData second = first;
    second.id = 2;
    second.scenario_name = "1100011Nml";
    second.next_id = 0;
    main->table = {first, second};
    tables.main = main;
    StoryDataBaseTables::Instance()->SetTables(tables);
    AddRecord("ScenarioChapter/config.chapter/config.chapter.asset", engine::NovelChapter{"config", {}});
    AddBook("10006A0_Nml", "*10006A0_Nml\nbefore the battle\n");
    // The blank line splits this book into two pages, so one tap is not enough to finish it.
    AddBook("1100011Nml", "*1100011Nml\nfirst page\n\nsecond page\n");
    sw.changer->MoveScene(SceneType::Home, std::nullopt);
    ASSERT_TRUE(sw.SettleMove());
  }

  template <class T>
  void AddRecord(const std::string& path, const T& value) {
    // The folder part names the bundle and the rest names the asset in it. For the book
    // 10006A0_Nml the bundle name is built from "ScenarioChapter/10006A0_Nml.book", and the asset
    // is "10006A0_Nml.book.asset".
    const auto slash = path.find_last_of('/');
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(path.substr(0, slash)));
    std::string error;
    ASSERT_TRUE(builder.AddAsset(path.substr(slash + 1),
                                 engine::ScriptableAsset::Serialize(value, std::string(T::kSerializedType)), &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    // The fixture holds on to the bundle so that it is still loaded when the story scene asks for
    // the book.
    bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
  }
  void AddBook(const std::string& name, const std::string& text) {
    AddRecord("ScenarioChapter/" + name + ".book/" + name + ".book.asset", engine::NovelBook{name, text});
  }

  // The battle scene has read its boot record (its stage never loads here).
  bool BattleBooted(int questId) {
    // Finding the scene is not enough: the quest id must match too, which shows that the boot
    // record has been read. The scene is tested for null first because it may not exist yet on the
    // early steps.
    return sw.world.StepUntil([&] { return GameScene::Find() != nullptr && GameScene::Find()->QuestId() == questId; }, 200);
  }

  // Taps through the story overlay until the battle scene is there; notes what was on screen.
  bool PlayUntilTheBattle(int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      sw.world.Step();
      // The battle is checked before the overlay, so no tap is sent once its scene exists.
      if (GameScene::Find() != nullptr) return true;
      const auto scenes = engine::FindObjectsOfType<AdvScene>();
      if (scenes.empty()) continue;
      storySeen = true;
      // The overlay can be present before its engine is. Such a frame counts as having seen the
      // story but notes no label and sends no tap.
      if (scenes.front()->m_engine != nullptr) {
        // The label is noted before the tap, since the tap may move on to the next page or book. A
        // label seen over several frames is kept once.
        labels.insert(scenes.front()->m_engine->CurrentLabel());
        scenes.front()->m_engine->Tap();
      }
    }
    return false;
  }

  // Declared first, the world is destroyed last, after the references and bundles below it.
  boot_test::SceneWorld sw;
  std::shared_ptr<scene_test::ProbeParts> parts = std::make_shared<scene_test::ProbeParts>();
  engine::Ref<TemporaryData> scratch;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  std::set<std::string> labels;
  bool storySeen = false;
};

// Follows the whole path with the pre-battle story requested: the quest is kept, the story list is
// built, the overlay plays and only then does the battle scene appear.
TEST_F(BattleEntryStoryTest, APreBattleStoryPlaysInTheStorySceneThenTheBattleBoots) {
  GameScene::CallGameScene(kStoryQuest, true, "tx-2", nullptr, false, false, true, 0, nullptr);
  // The quest being started is kept for the screens after the battle.
  ASSERT_TRUE(scratch->CheckQuest);
  ASSERT_TRUE(scratch->CheckQuest->Quest());
  EXPECT_EQ(scratch->CheckQuest->Quest()->Id(), kStoryQuest);
  // The story is the quest's first scenario and those that follow it in the story tables.
  EXPECT_EQ(StandAdvScene::NextList(), (std::vector<std::string>{"10006A0_Nml", "1100011Nml"}));
  // The call must not have created the battle yet, otherwise PlayUntilTheBattle would return true
  // without showing that the story came first.
  EXPECT_EQ(GameScene::Find(), nullptr);

  ASSERT_TRUE(PlayUntilTheBattle());
  EXPECT_TRUE(storySeen);
  // Both labels are needed to show that the player went through the following scenario as well as
  // the first.
  EXPECT_TRUE(labels.contains("10006A0_Nml"));
  EXPECT_TRUE(labels.contains("1100011Nml"));
  ASSERT_TRUE(BattleBooted(kStoryQuest));
  engine::Ref<GameScene> scene = GameScene::Find();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->QuestId(), kStoryQuest);
  EXPECT_EQ(scene->Txid(), "tx-2");
  EXPECT_FALSE(StandAdvScene::EndAction());
}

// A retry does not play the pre-battle story again.
TEST_F(BattleEntryStoryTest, WithoutThePreBattleStoryTheBattleBootsAtOnce) {
  // The same quest as above, with only the seventh argument turned to false. The row still has its
  // story fields, so it is the argument that skips the story.
  GameScene::CallGameScene(kStoryQuest, true, "tx-2", nullptr, false, false, false, 0, nullptr);
  EXPECT_EQ(scratch->CheckQuest->Quest()->Id(), kStoryQuest);
  ASSERT_TRUE(BattleBooted(kStoryQuest));
  EXPECT_FALSE(storySeen);
  EXPECT_TRUE(engine::FindObjectsOfType<AdvScene>().empty());
  // Skipping the story must also leave no list behind in the story scene.
  EXPECT_TRUE(StandAdvScene::NextList().empty());
}

// The out-of-battle tutorial's step and end come from the account's progress.
TEST(BattleEntryNeighboursTest, TheTutorialStepFollowsTheAccountsProgress) {
  engine::testing::World world;
  // A const object is enough, as both tutorial queries are const and read the account anew on each
  // call.
  const BattleEntryNeighbours entry;
  struct Case {
    std::optional<int> progress;
    int step;
    bool end;
  };
  const Case cases[] = {
      {std::nullopt, 100, false},  // no account yet: the first battle's step
      {0, 100, false},
      {200, 250, false},  // the deck step after the second battle
      {300, 350, false},
      {400, 9999, false},  // no step of its own, and not the end either
      {9999, 9999, true},
  };
  for (const Case& c : cases) {
    SetTutorialProgress(c.progress);
    // A failure prints the progress of its case, with -1 standing for no account.
    EXPECT_EQ(entry.CurrentTutorialStep(), c.step) << c.progress.value_or(-1);
    EXPECT_EQ(entry.IsEndTutorial(), c.end) << c.progress.value_or(-1);
  }
}

TEST(BattleEntryNeighboursTest, EveryBattleIsATutorialBattleUntilTheTutorialEnds) {
  engine::testing::World world;
  SetQuests();
  ServiceLocator::Bind<IBattleEntryNeighbours>(std::make_shared<BattleEntryNeighbours>());
  const auto entry = ServiceLocator::Find<IBattleEntryNeighbours>();
  // At 300 the tutorial is still running, so even the ordinary quest 1 counts as a tutorial
  // battle.
  SetTutorialProgress(300);
  EXPECT_TRUE(entry->IsTutorialBattle(1));
  SetTutorialProgress(TutorialManager::EndProgress);
  EXPECT_FALSE(entry->IsTutorialBattle(1));
  // The bom tutorial quest stays one until it is cleared.
  EXPECT_TRUE(entry->IsTutorialBattle(GameTutorialManager::BomTutorialQuestId));
}

// The world is bare and no TemporaryData component is added, so SetQuest takes its early return.
// Reaching the log check also shows that the call comes back normally.
TEST(BattleEntryNeighboursTest, WithoutTheTemporaryDataTheQuestIsNotKeptAndTheErrorIsLogged) {
  engine::testing::World world;
  SetQuests();
  BattleEntryNeighbours entry;
  entry.SetQuest(QuestDataBase::Instance()->GetDataFromId(1));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "no temporary data to keep quest 1"));
}

// A battle log that cannot be read shows the can-not-replay dialog and starts nothing.
TEST(BattleEntryNeighboursTest, AReplayThatCannotBeImportedShowsItsMessageDialog) {
  uipages_test::PageWorld w;
  cMessageData text;
  text.id = eMessage::BATTLE_LOG_CANNOT_PLAY;
  text.message = "This battle log cannot be replayed";
  cMessageData ok;
  ok.id = eMessage::COMMON_BUTTON_OK;
  ok.message = "OK";
  // Both texts are loaded because the dialog needs its message and the caption of its OK button.
  w.LoadMessages({text, ok});
  ServiceLocator::Bind<IBattleEntryNeighbours>(std::make_shared<BattleEntryNeighbours>());

  // The text is not a readable log, so the import fails and PlayReplay returns false. The dialog
  // is opened on the way, through the neighbours bound above.
  EXPECT_FALSE(GameScene::PlayReplay(1, "{not a log", "broken.log", -1, false));
  w.Settle();
  const engine::Ref<WindowMessagePopup> popup = w.pages->FindPageType<WindowMessagePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_messageText->text(), "This battle log cannot be replayed");
  EXPECT_TRUE(popup->m_okButton->gameObject()->activeSelf());
  EXPECT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/OkButton"));
  w.Settle();
  // The reference turns false once the popup has been destroyed, so this shows that OK really
  // closed it.
  EXPECT_FALSE(popup);
}

}  // namespace
