// The sample quest's battle run whole through the battle scene, from CallGameScene to its report.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "battle/core/system/GameSystem.h"
#include "battle/hud/BattleHudViews.h"
#include "battle/hud/BattleSceneParts.h"
#include "battle/scene/end/BattleEndReport.h"
#include "battle/scene/end/standins/BattleEndNeighboursStandIn.h"
#include "battle/scene/game/GameScene.h"
#include "battle/scene/talk/TalkTestSupport.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "boot/BootTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "home/tutorial/TutorialManager.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/quest/QuestDataBase.h"
#include "story/battle/BattleEntryNeighbours.h"

namespace {

namespace fs = std::filesystem;

// Gives the whole file as one string; a path that cannot be opened gives an empty string, not an
// error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Notes the way home.
class HomeNeighbours : public BattleEndNeighboursStandIn {
 public:
  void MoveHomeScene() override { ++moves; }
  int moves = 0;
};

// The real battle parts, with the end-of-battle report noted instead of sent.
class ReportingParts : public BattleSceneParts {
 public:
  // Calls are kept in order, and Play stops stepping as soon as the first one is in.
  void FinishServerFunc(eGamePhase phase) override { reports.push_back(phase); }
  std::vector<eGamePhase> reports;
};

// SetUp loads the settings and sample data, binds the services and registers the scene, but no
// quest: each test first calls SetQuest, then enters the battle through Play or CallGameScene.
class PlayableQuestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    engine::RegisterUiTemplateTypes();
    engine::EngineRuntime::Install();
    LoadSampleMasterData();
    loader = engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // Only the packs numbered 1 are built, so a quest pointing at another map number has nothing
    // to load.
    for (const char* pack : {"MapStage/mapStage_1", "MapLayout/mapLayout_1", "MapGround/mapGround_1"}) AddSamplePack(pack);
    // The sample enemy's figure.
    auto figure = engine::GameObject::Create("figure");
    figure->AddComponent<engine::SkeletonAnimation>()->Load(chara_test::kCharacterSkeletonJson);
    // Cached by hand under id 30001, since no pack built above holds a character figure.
    CharacterResourceLoader::Instance()->AddCache(30001, CharacterResourceLoader::Type::DrawObject,
                                                  CharacterType::DrawIllust::Normal, figure);
    // The fixture's own object is bound, so the reports made by the scene can be read from parts.
    ServiceLocator::Bind<IBattleSceneParts>(parts);
    ServiceLocator::Bind<IBattleHudViews>(std::make_shared<BattleHudViews>());
    // The client's entry neighbours, for a player past the tutorial.
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = TutorialManager::EndProgress;
    engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
    ServiceLocator::Bind<IBattleEntryNeighbours>(std::make_shared<BattleEntryNeighbours>());
    // Bound from the fixture too, which lets a test count the moves home.
    ServiceLocator::Bind<IBattleEndNeighbours>(home);
    GameScene::RegisterScene();
  }

  void LoadSampleMasterData() {
    // The manager gets the source while it is still empty; the loops below fill that same object
    // before the preloads read it.
    pav::database::DataBaseManager::SetSource(source);
    db = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
    const fs::path root = engine::testing::SourceRoot() / "data/sample/assets/MdF_Output";
    // The folder's name decides where its files go: files under Data are stored singly by their
    // own path, and files of another folder are gathered in one list under that folder's path. A
    // file "a" in Data lands in assets[DataPath("a")], while one in a folder "B" is appended to
    // folders[FolderPath("B")]. Directory iteration has no fixed order, so nothing may depend on
    // the order within such a list.
    for (const auto& folder : fs::directory_iterator(root)) {
      const std::string key = folder.path().filename().string();
      for (const auto& file : fs::directory_iterator(folder.path())) {
        const auto doc = engine::json::Json::parse(ReadFile(file.path()));
        const std::string name = file.path().filename().string();
        auto asset = std::make_shared<engine::ScriptableAsset>(name, doc.value("type", std::string()), doc.at("data"));
        if (key == "Data") {
          source->assets[pav::database::DataBaseManager::DataPath(name)] = asset;
        } else {
          source->folders[pav::database::DataBaseManager::FolderPath(key)].push_back(asset);
        }
      }
    }
    // The two preloads run one after the other to their end before the Init calls below. A failed
    // ASSERT leaves only this helper, so SetUp itself carries on after the recorded failure.
    ASSERT_TRUE(Run(db->PreloadBeforeTitle()));
    ASSERT_TRUE(Run(db->Preload()));
    ExtraDefineManager::Instance()->Init();
    GameDataFactory::Instance()->Init();
  }

  // Packs every file of the sample folder into a bundle in memory. The bundle takes the file name
  // that AssetBundleLoadExecuter derives from the pack, so both sides agree on the name.
  void AddSamplePack(const std::string& pack) {
    const fs::path folder = engine::testing::SourceRoot() / "data/sample/assets" / pack;
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(pack));
    std::string error;
    for (const auto& entry : fs::directory_iterator(folder))
      ASSERT_TRUE(builder.AddAsset(entry.path().filename().string(), ReadFile(entry.path()), &error)) << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    // Kept in the fixture so that the bundle lives as long as the test.
    bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
  }

  // Steps the world until the routine's runner stops. A null runner counts as finished, and a
  // routine still running after 2000 steps gives false.
  bool Run(engine::Routine routine) {
    auto runner = CoroutineRunner::Run(std::move(routine));
    return runner == nullptr || sw.world.StepUntil([&] { return !runner->IsRunning(); }, 2000);
  }

  // The sample quest with the given core life.
  static void SetQuest(int coreLife, int mapId = 1) {
    // The table holds a single quest, whose id 1 is the one the tests pass to CallGameScene. The
    // default map number 1 matches the packs built in SetUp.
    cQuestData q;
    q.id = 1;
    q.mapDataIndex = mapId;
    q.enemyRevision = 100;
    q.coreLife = coreLife;
    // The chapter, training and release condition tables are left empty; only the quest itself is
    // filled in.
    QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(std::vector<cQuestData>{q}),
                                         std::make_shared<cQuestChapterTable>(), std::make_shared<cQuestTrainingDataTable>(),
                                         std::make_shared<cQuestReleaseConditionDataTable>());
  }

  // Enters the battle and steps until it has reported its end; the phase it reported.
  std::optional<eGamePhase> Play() {
    // The first argument is the quest id set by SetQuest, which has to run before this call.
    GameScene::CallGameScene(1, false, "", nullptr, false, false, false, 0, nullptr);
    EXPECT_TRUE(sw.SettleMove());
    // Looked up only after the scene move has settled, as the battle's scene object comes with
    // that move.
    scene = GameScene::Find();
    // EXPECT and a return by hand, because ASSERT can only be used in a function that returns
    // void.
    EXPECT_NE(scene, nullptr);
    if (scene == nullptr) return std::nullopt;
    // Waits for at most 30 * 300 = 9000 steps. A battle that has reported nothing by then gives no
    // value, which the tests tell apart from a reported defeat.
    sw.world.StepUntil([&] { return !parts->reports.empty(); }, 30 * 300);
    if (parts->reports.empty()) return std::nullopt;
    return parts->reports.front();
  }

  // Declared first, so it is destroyed last, after the members below that refer to objects living
  // in this world.
  boot_test::SceneWorld sw;
  std::shared_ptr<masterdata_test::MemorySource> source = std::make_shared<masterdata_test::MemorySource>();
  engine::Ref<pav::database::DataBaseManager> db;
  engine::Ref<GeneralResourceLoader> loader;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  // Made with the fixture, before SetUp runs, so SetUp can bind it and the tests can still read it
  // after the battle.
  std::shared_ptr<ReportingParts> parts = std::make_shared<ReportingParts>();
  std::shared_ptr<HomeNeighbours> home = std::make_shared<HomeNeighbours>();
  engine::Ref<GameScene> scene;
};

TEST_F(PlayableQuestTest, TheCoreHoldsAgainstThreeEnemiesAndTheBattleIsWon) {
  // Each enemy that reaches the core costs one life: 10 - 3 = 7, which is still above zero, so the
  // battle ends in Victory.
  SetQuest(10);
  const auto result = Play();
  // The phase, time and core life are printed only when no report came, to show where the battle
  // stood still.
  ASSERT_TRUE(result) << "phase " << (scene != nullptr ? static_cast<int>(scene->Phase()) : -1) << ", time "
                      << GameSystem::Instance()->GameTime() << ", core " << GameSystem::Instance()->CoreLife();
  EXPECT_EQ(*result, eGamePhase::Victory);
  EXPECT_EQ(GameSystem::Instance()->CoreLife(), 7);                                // each of the three reached the core
  EXPECT_EQ(GameRecorder::Instance()->CurrentMode(), GameRecorder::Mode::Record);  // a live battle is recorded

  // The map hands the enemies' parameter stories to the scene's talks.
  auto talk = std::make_shared<talk_test::ProbeTalkNeighbours>();
  // Story 5 has next id 0, which ends the chain, so exactly one title is expected below.
  talk->others[5] = {"other_005", 0};
  // Binding this after the battle is early enough, because ParamExec looks the service up at each
  // call.
  ServiceLocator::Bind<IBattleTalkNeighbours>(talk);
  const std::shared_ptr<MapManager> map = GameSystem::Instance()->MapManager();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->ParamExec());
  const auto create = CharacterType::ParamActionTiming::Create;
  // The first parameter repeats the timing; for Create a different value there would make the call
  // return without a story.
  map->ParamExec()(create, {static_cast<int>(create), 5});
  EXPECT_EQ(talk->advCalls, (std::vector<std::vector<std::string>>{{"other_005"}}));
}

TEST_F(PlayableQuestTest, TheCoreFallsToTheSecondEnemyAndTheBattleIsLost) {
  // The first enemy brings the core from 2 to 1 and the second from 1 to 0, which is below 1 and
  // loses the battle.
  SetQuest(2);
  const auto result = Play();
  ASSERT_TRUE(result) << "phase " << (scene != nullptr ? static_cast<int>(scene->Phase()) : -1);
  EXPECT_EQ(*result, eGamePhase::Defeat);
  EXPECT_LT(GameSystem::Instance()->CoreLife(), 1);
}

TEST_F(PlayableQuestTest, AQuestWhoseMapDoesNotLoadGoesHomeInsteadOfStarting) {
  // No pack was built for map 99, so the load fails. Play is not used here, as it would wait for
  // an end report that a battle never started does not give.
  SetQuest(10, 99);
  GameScene::CallGameScene(1, false, "", nullptr, false, false, false, 0, nullptr);
  ASSERT_TRUE(sw.SettleMove());
  // Gives the scene's start time to find the map missing and to ask for the way home.
  sw.world.Step(60);
  ASSERT_NE(GameScene::Find(), nullptr);
  // The phase still being None shows that the battle did not begin, and the single move shows that
  // the way home was asked for once.
  EXPECT_EQ(GameScene::Find()->Phase(), eGamePhase::None);
  EXPECT_EQ(home->moves, 1);
  EXPECT_TRUE(sw.world.HasLog(engine::LogType::Error, "the map of quest 1 did not load"));
}

}  // namespace
