#include <gtest/gtest.h>

#include <optional>

#include "account/mirror/UserData.h"
#include "account/units/UnitBasisData.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSceneSubjects.h"
#include "battle/core/world/BattleWorld.h"
#include "battle/hud/BattleHudViews.h"
#include "battle/hud/flytext/FlyTextObjectLane.h"
#include "battle/scene/entry/BootGameData.h"
#include "battle/scene/entry/IBattleEntryNeighbours.h"
#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/buffs/BuffFixedDamage.h"
#include "battle/units/buffs/BuffManager.h"
#include "boot/BootTestSupport.h"
#include "engine/core/Time.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/talents/SkillDataBase.h"
#include "ui/input/InputManager.h"

namespace {

using Log = std::vector<std::string>;

// The n entries of the log from the first one named `first` on (fewer at the log's end).
Log From(const Log& log, const std::string& first, std::size_t n) {
  auto it = std::find(log.begin(), log.end(), first);
  // The length left is compared before the iterator moves, since stepping past end() is undefined.
  // When `first` is not in the log, `it` is end(), nothing is left, and the result is empty; a
  // comparison with the expected entries then fails instead of reading out of bounds.
  const auto end = static_cast<std::size_t>(log.end() - it) < n ? log.end() : it + static_cast<std::ptrdiff_t>(n);
  return Log(it, end);
}

// Records what the entry points ask outside the battle.
class ProbeNeighbours : public IBattleEntryNeighbours {
 public:
  void SetQuest(const QuestData& quest) override { m_quest = quest; }
  // Answers with just the story asked for, so no chain of following stories gets into the list a
  // test compares.
  std::vector<std::string> GetNextListInMainAndEvent(const std::string&, const std::string& storyId) override {
    return {storyId};
  }
  // Keeps the end callback instead of running it. The entry flow therefore stays stopped at the
  // story until a test calls storyEnd, which lets it check what has not happened yet.
  void CallGameAdv(std::vector<std::string> list, std::function<void()> onEnd, bool isBgmRestart) override {
    stories = std::move(list);
    bgmRestart = isBgmRestart;
    storyEnd = std::move(onEnd);
  }
  void ShowReplayImportError(GameRecorderData::eImportStatus status) override { errors.push_back(status); }
  int CurrentTutorialStep() const override { return tutorialStep; }
  bool IsTutorialBattle(int questId) const override { return questId == tutorialQuest; }
  const std::optional<QuestData>& Quest() const { return m_quest; }
  int tutorialStep = TutorialEndStep;
  // Matches none of the quest ids used here, so a battle counts as a tutorial only after a test
  // sets this.
  int tutorialQuest = -1;
  std::vector<std::string> stories;
  // Starts as true so that a later false proves CallGameAdv was called and passed it.
  bool bgmRestart = true;
  std::function<void()> storyEnd;
  std::vector<GameRecorderData::eImportStatus> errors;

 private:
  std::optional<QuestData> m_quest;
};

// A replay log of quest 1. Its team lists three units with "rented" true: the tests expect the
// first two as the formation and the last, card 8, as the rental unit. The quest id, mode, seed
// and bom values are compared literally below, so change them together with those checks.
const char* kLog =
    R"({"version":"18","battleVersion":62,"questId":1,"questMode":3,"seed":-12345,"tMenuRank":0,"tMenus":[],)"
    R"("team":{"units":[{"invId":11,"cardId":6,"totalLevel":1},{"invId":12,"cardId":7},{"invId":99,"cardId":8}],)"
    R"("bom":{"invId":5,"cardId":40},"rented":true,"bomStaticBuff":{"enabled":true,"possNum":2,"lvSum":9}},)"
    R"("action":[{"type":5,"frame":2000,"param":["0"]}],"possessionUnitDatas":[]})";

// The members at the end of the class are initialised before the constructor body runs, so the
// scene world exists and both probes are non-null when they are bound as services.
class GameSceneEntryTest : public ::testing::Test {
 protected:
  GameSceneEntryTest() {
    // The save files' keys are settings.
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    GameScene::RegisterScene();
    ServiceLocator::Bind<IBattleSceneParts>(parts);
    ServiceLocator::Bind<IBattleHudViews>(std::make_shared<BattleHudViews>());
    ServiceLocator::Bind<IBattleEntryNeighbours>(neighbours);
    cQuestDataTable quests;
    // One record is reused and copied into the table at each push_back, so a field that is not
    // reset carries over: quests 2 and 3 also have core life 10.
    cQuestData q;
    q.id = 1;
    q.coreLife = 10;
    quests.table.push_back(q);
    q.id = 2;
    q.bfr_btl_story_id = "s10";
    q.bfr_btl_story_chapter_id = "ch1";
    quests.table.push_back(q);
    q.id = 3;
    // Without clearing both ids, quest 3 would inherit the story of quest 2, and the premium
    // category would not be the one difference that matters to its test.
    q.bfr_btl_story_id.clear();
    q.bfr_btl_story_chapter_id.clear();
    q.category = eQuestCategory::PremiumDungeon;
    quests.table.push_back(q);
    QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(quests), std::make_shared<cQuestChapterTable>(),
                                         std::make_shared<cQuestTrainingDataTable>(),
                                         std::make_shared<cQuestReleaseConditionDataTable>());
    cTrainingEventMenuDataTable menus;
    for (int id : {7, 8}) {
      cTrainingEventMenuData m;
      m.id = id;
      // Gives ranks 70 and 80, whose sum of 150 is the training rank expected from the recorder.
      m.rank = id * 10;
      menus.table.push_back(m);
    }
    EventDataBase::Instance()->SetTables(std::make_shared<cEventDataTable>(), std::make_shared<cSubStoryDataTable>(),
                                         std::make_shared<cTrainingEventMenuDataTable>(menus));
  }

  // Completes the pending scene move, then looks up the battle. A failed settle is reported but
  // does not stop the test, and the result can be null, so callers assert on it before using it.
  engine::Ref<GameScene> Enter() {
    EXPECT_TRUE(sw.SettleMove());
    return GameScene::Find();
  }

  boot_test::SceneWorld sw;
  std::shared_ptr<scene_test::ProbeParts> parts = std::make_shared<scene_test::ProbeParts>();
  std::shared_ptr<ProbeNeighbours> neighbours = std::make_shared<ProbeNeighbours>();
};

TEST(BootGameDataTest, WritesEveryMemberInOrderAndReadsAbsentOnesAsDefaults) {
  BootGameData boot;
  boot.questId = 1;
  // Compares the whole text, so a renamed, reordered or added member fails here, as does a changed
  // default such as -1 for replayDefeatMax.
  EXPECT_EQ(boot.ToJson(),
            R"({"questId":1,"questMode":0,"playScenario":false,"txid":"","prizeSubSkillIds":[],"isReplay":false,)"
            R"("useReplayUnit":false,"replayDefeatMax":-1,"isDebugReplay":false})");
  const auto read = BootGameData::FromJson(R"({"questId":4,"txid":"t"})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->questId, 4);
  EXPECT_EQ(read->txid, "t");
  EXPECT_EQ(read->replayDefeatMax, -1);
  // Text that does not parse gives an empty result, not a record filled with defaults.
  EXPECT_FALSE(BootGameData::FromJson("not json"));
}

TEST_F(GameSceneEntryTest, CallGameSceneKeepsTheRetryRecordSavesTheQuestAndBootsTheBattle) {
  UserData::Instance()->TrainingMenuRecord.Save(1, {7, 8});
  std::vector<ServerData::PlayerSubSkill> subSkills(2);
  subSkills[0].subSkillId = 31;
  subSkills[1].subSkillId = 32;
  auto rental = std::make_shared<UnitBasisData>(ServerData::PlayerUnit{});
  // An id found in no deck of this test, so its later place in the disabled list can only come
  // from the rental unit.
  rental->CharaId = 77;
  UserData::Instance()->FriendState.SelectedRentalUnit = rental;
  UserData::Instance()->FriendState.SelectedRentalUnitAutoSkill = false;

  // Both story flags are true, but quest 1 has no story ids, so the call goes straight on to
  // saving the quest and starting the move.
  GameScene::CallGameScene(1, true, "tx-1", &subSkills, false, false, true, 2, nullptr);
  const PlayBattleData& retry = GameScene::GetPlayBattleData();
  EXPECT_EQ(retry.QuestId, 1);
  EXPECT_EQ(retry.Txid, "tx-1");
  EXPECT_EQ(retry.QuestMode, 2);
  EXPECT_EQ(retry.SubSkillList.size(), 2u);
  // Checked before Enter: the selected quest is saved by the call itself, not by the booted scene.
  EXPECT_EQ(cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectQuest, 0), 1);
  ASSERT_TRUE(neighbours->Quest());
  EXPECT_EQ(neighbours->Quest()->Id(), 1);

  engine::Ref<GameScene> scene = Enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->QuestId(), 1);
  EXPECT_EQ(scene->QuestMode(), 2);
  EXPECT_EQ(scene->Txid(), "tx-1");
  EXPECT_TRUE(scene->PlayScenario());
  EXPECT_EQ(scene->PrizeSubSkillIds(), (std::vector<int>{31, 32}));
  EXPECT_FALSE(scene->IsReplay());
  EXPECT_EQ(GameSystem::Instance()->QuestID(), 1);
  EXPECT_EQ(GameSystem::Instance()->QuestMode(), 2);
  ASSERT_TRUE(scene->GetQuestData());
  EXPECT_EQ(scene->GetQuestData()->CoreLife(), 10);
  EXPECT_EQ(scene->FormationRentalUnit(), rental);
  EXPECT_EQ(scene->AutoSkillDisabledUnitIds(), std::vector<int>{77});  // not in the deck, still excluded

  // The recorder starts with a fresh seed, the training rank and the menus.
  const auto& recorder = GameRecorder::Instance();
  EXPECT_FALSE(recorder->IsReplay());
  EXPECT_EQ(recorder->TMenuRank(), 150);
  EXPECT_EQ(recorder->TMenus(), (std::vector<int32_t>{7, 8}));
  // The state must be read before Init, which overwrites it. Equal states mean the battle seeded
  // the generator with the seed the recorder holds and that no number has been drawn since.
  const auto state = GameRandom::GetState();
  GameRandom::Init(recorder->Seed());
  EXPECT_EQ(GameRandom::GetState(), state);
  const Log log = parts->log;
  EXPECT_NE(std::find(log.begin(), log.end(), "BlockersOff"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "AutoSkillButtonOn"), log.end());
  // The HUD is readied in order, the automatic-skill toggle off with id 0.
  EXPECT_EQ(From(log, "BlockersOff", 3), (Log{"BlockersOff", "AutoSkillButtonOn", "AutoSkillToggle off 0"}));
}

TEST_F(GameSceneEntryTest, TheBattleStartHasTheUnitsFlyTextsKeptAndShownByTheHud) {
  // Empties the lane setup so that a lane made after the battle starts must come from that start
  // and not from an earlier test.
  FlyText::Lanes::Set({});
  GameScene::CallGameScene(1, false, "", nullptr, false, false, false, 0, nullptr);
  ASSERT_NE(Enter(), nullptr);
  const engine::Ref<battle_test::TestBattleObject> unit = battle_test::MakeObject();
  const std::unique_ptr<FlyText::Lane> lane = FlyText::Lanes::Make(*unit);
  EXPECT_NE(dynamic_cast<FlyText::ObjectLane*>(lane.get()), nullptr);
}

TEST_F(GameSceneEntryTest, WithoutTheHudViewsTheBattleStartsWithNoTextLanesAndLogsTheMissingService) {
  // Undoes the fixture's binding before the battle starts. The start has to go on without the
  // service, leaving Make to return null.
  ServiceLocator::Unbind<IBattleHudViews>();
  FlyText::Lanes::Set({});
  GameScene::CallGameScene(1, false, "", nullptr, false, false, false, 0, nullptr);
  ASSERT_NE(Enter(), nullptr);
  const engine::Ref<battle_test::TestBattleObject> unit = battle_test::MakeObject();
  EXPECT_EQ(FlyText::Lanes::Make(*unit), nullptr);
  int missing = 0;
  for (const auto& entry : engine::Debug::Captured())
    missing += entry.message == "no battle HUD views service is bound" ? 1 : 0;
  // Exactly one, so the missing service is neither passed over in silence nor logged repeatedly.
  EXPECT_EQ(missing, 1);
}

TEST_F(GameSceneEntryTest, ThePreBattleStoryPlaysFirstAndARetrySkipsItWithTheSameTransaction) {
  GameScene::CallGameScene(2, true, "tx-2", nullptr, false, false, true, 0, nullptr);
  EXPECT_EQ(neighbours->stories, (Log{"ch1", "s10"}));
  EXPECT_FALSE(neighbours->bgmRestart);
  // Zero is the default given to Load, so nothing has been saved yet.
  EXPECT_EQ(cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectQuest, 0), 0);  // not before the story ends
  EXPECT_FALSE(sw.changer->IsChanging());
  // Plays the part of the story player finishing; the save and the scene move follow from this
  // call.
  neighbours->storyEnd();
  engine::Ref<GameScene> scene = Enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Txid(), "tx-2");
  EXPECT_EQ(cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectQuest, 0), 2);

  neighbours->stories.clear();
  // Leaves None on purpose, so that finding None after Retry shows that Retry reset the phase. The
  // old scene is still there at that point, as the move has not settled.
  scene->ChangePhase(eGamePhase::Main);
  GameScene::Retry();
  EXPECT_EQ(scene->Phase(), eGamePhase::None);
  EXPECT_TRUE(neighbours->stories.empty());
  engine::Ref<GameScene> again = Enter();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, scene);
  EXPECT_EQ(again->Txid(), "tx-2");
}

TEST_F(GameSceneEntryTest, WithoutScenarioOrPreStoryFlagTheStoryIsSkipped) {
  // Quest 2 has a story and playPreAdv is true, so playScenario being false is enough to skip it
  // and start the move at once.
  GameScene::CallGameScene(2, false, "", nullptr, false, false, true, 0, nullptr);
  EXPECT_TRUE(neighbours->stories.empty());
  EXPECT_TRUE(sw.changer->IsChanging());
}

TEST_F(GameSceneEntryTest, RetryWithoutABattleDoesNothing) {
  GameScene::Retry();
  EXPECT_FALSE(sw.changer->IsChanging());
}

TEST_F(GameSceneEntryTest, AReplayBootsFromTheLogAndLeavesTheRetryRecordAlone) {
  // A live battle comes first to fill the retry record. It uses another quest and a transaction id
  // of its own, so a replay that overwrote the record would show up in both fields.
  GameScene::CallGameScene(2, false, "tx-live", nullptr, false, false, false, 0, nullptr);
  ASSERT_NE(Enter(), nullptr);

  EXPECT_TRUE(GameScene::PlayReplay(1, kLog, "log-1", 25, true));
  engine::Ref<GameScene> scene = Enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->IsReplay());
  EXPECT_TRUE(scene->IsDebugReplay());
  EXPECT_EQ(scene->Txid(), "");
  EXPECT_EQ(scene->QuestMode(), 3);
  // The defeatMax given to PlayReplay replaces the quest's own kill target for this battle.
  EXPECT_EQ(scene->GetQuestData()->TargetMaxKillCount(), 25);
  // A replay saves its quest as the selected one too, although it leaves the retry record on quest
  // 2.
  EXPECT_EQ(cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectQuest, 0), 1);
  EXPECT_EQ(GameScene::GetPlayBattleData().QuestId, 2);
  EXPECT_EQ(GameScene::GetPlayBattleData().Txid, "tx-live");
  EXPECT_TRUE(GameRecorder::Instance()->IsReplay());
  const auto state = GameRandom::GetState();
  // Seeds with the log's literal value and not with the recorder's, so this also proves that the
  // seed was read correctly from the text, sign included.
  GameRandom::Init(-12345);
  EXPECT_EQ(GameRandom::GetState(), state);

  // Three units in the log, less the rented one. The size is asserted because the next line
  // indexes the array.
  ASSERT_EQ(scene->FormationUnitArray().size(), 2u);
  EXPECT_EQ(scene->FormationUnitArray()[1]->CharaId, 7);
  ASSERT_NE(scene->FormationRentalUnit(), nullptr);
  EXPECT_EQ(scene->FormationRentalUnit()->CharaId, 8);
  ASSERT_NE(scene->FormationBom(), nullptr);
  EXPECT_EQ(scene->FormationBom()->CharaId, 40);
  EXPECT_TRUE(scene->EnableBomStaticBuff());
  EXPECT_EQ(scene->PossBomNum(), 2);
  EXPECT_EQ(scene->BomLvSum(), 9);
  EXPECT_TRUE(scene->AutoSkillDisabledUnitIds().empty());
  const Log log = parts->log;
  EXPECT_NE(std::find(log.begin(), log.end(), "BlockersOn"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "AutoSkillButtonOff"), log.end());
  EXPECT_EQ(From(log, "BlockersOn", 3), (Log{"BlockersOn", "AutoSkillButtonOff", "AutoSkillToggle off 0"}));

  // A retry after the replay restarts the last live battle.
  GameScene::Retry();
  engine::Ref<GameScene> live = Enter();
  ASSERT_NE(live, nullptr);
  EXPECT_FALSE(live->IsReplay());
  EXPECT_EQ(live->Txid(), "tx-live");
}

TEST_F(GameSceneEntryTest, TheBattlePlaysInAWorldOfItsOwnThatEndsWithTheScene) {
  // Marks the GameSystem outside the battle. The battle must not write its quest id 1 here, and 99
  // must be visible again once the scene is gone.
  GameSystem::Instance()->SetQuestId(99);
  const std::shared_ptr<SkillDataBase> tables = SkillDataBase::Instance();
  GameScene::CallGameScene(1, false, "tx-1", nullptr, false, false, false, 0, nullptr);
  engine::Ref<GameScene> scene = Enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(BattleWorld::Alive(), 1);
  EXPECT_EQ(GameSystem::Instance()->QuestID(), 1);
  EXPECT_EQ(SkillDataBase::Instance(), tables);  // the title's tables come along
  // Holding the pointer keeps the battle's GameSystem allocated after its world ends, so a new
  // instance cannot reuse its address and the later inequality is meaningful.
  const std::shared_ptr<GameSystem> battle = GameSystem::Instance();

  // A replay imported while the battle is open outlives its world, for the next scene.
  ASSERT_EQ(GameRecorder::Instance()->Import(kLog, "log-1", {}), GameRecorderData::eImportStatus::Success);
  engine::Ref<SceneChanger> changer = sw.changer;
  changer->MoveScene(SceneType::Home, {});
  EXPECT_TRUE(sw.SettleMove());
  EXPECT_EQ(GameScene::Find(), nullptr);
  EXPECT_EQ(BattleWorld::Alive(), 0);
  EXPECT_NE(GameSystem::Instance(), battle);
  EXPECT_EQ(GameSystem::Instance()->QuestID(), 99);  // the world outside the battle is untouched
  EXPECT_TRUE(GameRecorder::Instance()->HasPendingImport());
  EXPECT_EQ(GameRecorder::Instance()->Seed(), -12345);
}

TEST_F(GameSceneEntryTest, AReplayWithDefeatMaxMinusOneKeepsTheQuestsTarget) {
  EXPECT_TRUE(GameScene::PlayReplay(1, kLog, "log-1", -1, false));
  engine::Ref<GameScene> scene = Enter();
  ASSERT_NE(scene, nullptr);
  // Quest 1 sets no target and reads as 0; had -1 been taken as a real limit, it would appear
  // here.
  EXPECT_EQ(scene->GetQuestData()->TargetMaxKillCount(), 0);
}

TEST_F(GameSceneEntryTest, AReplayThatCannotBeReadShowsItsErrorAndStaysWhereItWas) {
  // A value no call here would write, so reading 9 afterwards shows that a failed replay left the
  // selected quest alone.
  cSaveUtl::Save<int>(9, cSaveUtl::SaveKind::SelectQuest);
  EXPECT_FALSE(GameScene::PlayReplay(1, "", "empty", -1, false));  // nothing at all
  // An empty log is refused without an error window, unlike the two cases below, which each show
  // one.
  EXPECT_TRUE(neighbours->errors.empty());
  using S = GameRecorderData::eImportStatus;
  struct Case {
    int questId;
    std::string text;
    S status;
  };
  // The second case is a readable log, but it belongs to quest 1 while quest 2 is asked for, so it
  // fails on the mismatch and not on parsing.
  for (const Case& c : {Case{1, "{broken", S::InvalidJson}, Case{2, kLog, S::QuestMismatch}}) {
    neighbours->errors.clear();
    EXPECT_FALSE(GameScene::PlayReplay(c.questId, c.text, "bad", -1, false));
    EXPECT_EQ(neighbours->errors, std::vector<S>{c.status});
    EXPECT_FALSE(sw.changer->IsChanging());
    EXPECT_EQ(cSaveUtl::Load<int>(cSaveUtl::SaveKind::SelectQuest, 0), 9);
  }
  EXPECT_EQ(GameScene::Find(), nullptr);
}

TEST_F(GameSceneEntryTest, ClosingTheBattleClearsTheBattleStateAndTellsListeners) {
  GameScene::CallGameScene(1, false, "", nullptr, false, false, false, 0, nullptr);
  engine::Ref<GameScene> scene = Enter();
  ASSERT_NE(scene, nullptr);
  scene->ChangePhase(eGamePhase::Main);
  // Has to be weak: a shared pointer held here would keep the GameSystem alive, and expired()
  // would stay false.
  std::weak_ptr<GameSystem> battle = GameSystem::Instance();
  BuffManager::Instance()->AddAreaBuff(std::make_shared<BuffArea>(std::make_shared<BuffFixedDamage>(1, 0)));
  int closed = 0;
  GameSceneSubjects::OnClose().Add([&] {
    ++closed;
    EXPECT_TRUE(battle.expired());  // published after the battle state is gone
  });
  // Set away from 1 so that the closing battle has something to restore.
  engine::Time::SetTimeScale(3.f);
  sw.changer->MoveScene(SceneType::Title, std::nullopt);
  EXPECT_TRUE(sw.SettleMove());
  // Also guards the check inside the listener, which would pass unnoticed if the listener never
  // ran.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(battle.expired());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(GameSystem::Instance()->QuestID(), 0);
  EXPECT_TRUE(BuffManager::Instance()->AreaBuffList().empty());
}

TEST_F(GameSceneEntryTest, PausingTheAppInMainCancelsTouchesAndScenarioNeedsAVictory) {
  GameScene::CallGameScene(1, false, "", nullptr, false, false, false, 0, nullptr);
  engine::Ref<GameScene> scene = Enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->CanPlayScenario(eGamePhase::Defeat));
  EXPECT_TRUE(scene->CanPlayScenario(eGamePhase::Victory));
  EXPECT_FALSE(scene->IsTutorialBattle());
  EXPECT_FALSE(GameScene::IsDeckStep());
  EXPECT_EQ(scene->PreloadType(), pav::resource::preload::PreloadType::Game);

  // The manager is created after the battle is entered, so it belongs to the world in which the
  // pause is sent.
  engine::Ref<InputManager> input = engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
  ASSERT_EQ(InputManager::Instance(), input);
  scene->OnApplicationPause(true);  // phase None: touches go on
  EXPECT_FALSE(input->IsTouchingCancel(true));
  scene->ChangePhase(eGamePhase::Main);
  scene->OnApplicationPause(true);
  EXPECT_TRUE(input->IsTouchingCancel(true));
}

TEST_F(GameSceneEntryTest, TheTutorialAndThePremiumDungeonDecideOverDeckStepsBattlesAndStories) {
  GameScene::CallGameScene(1, false, "", nullptr, false, false, false, 0, nullptr);
  engine::Ref<GameScene> scene = Enter();
  ASSERT_NE(scene, nullptr);
  // The neighbours 249 and 251 show that 250 is matched exactly and not as the start of a range.
  for (const auto& [step, deckStep] :
       std::vector<std::pair<int, bool>>{{250, true}, {350, true}, {249, false}, {251, false}, {0, false}}) {
    neighbours->tutorialStep = step;
    EXPECT_EQ(GameScene::IsDeckStep(), deckStep) << step;
  }
  neighbours->tutorialQuest = 1;  // asked about this battle's quest
  EXPECT_TRUE(scene->IsTutorialBattle());
  neighbours->tutorialQuest = 2;
  EXPECT_FALSE(scene->IsTutorialBattle());

  // A premium dungeon plays its closing story only once its unique sub-skill is owned.
  GameScene::CallGameScene(3, false, "", nullptr, false, false, false, 0, nullptr);
  engine::Ref<GameScene> dungeon = Enter();
  ASSERT_NE(dungeon, nullptr);
  EXPECT_FALSE(dungeon->CanPlayScenario(eGamePhase::Victory));
  // Nor does a quest without a master row.
  GameScene::CallGameScene(404, false, "", nullptr, false, false, false, 0, nullptr);
  engine::Ref<GameScene> unknown = Enter();
  ASSERT_NE(unknown, nullptr);
  EXPECT_FALSE(unknown->CanPlayScenario(eGamePhase::Victory));
}

TEST_F(GameSceneEntryTest, TheEndlessKillCounterFollowsTheTargetKillsFrameByFrame) {
  GameScene::CallGameScene(1, false, "", nullptr, false, false, false, 0, nullptr);
  engine::Ref<GameScene> scene = Enter();
  ASSERT_NE(scene, nullptr);
  scene->SetupEndless();
  sw.world.Step();
  EXPECT_EQ(parts->killCounterValue, 0);
  // Two kills between steps reach the counter as one update to 2, because the count is picked up
  // once per frame.
  GameSystem::Instance()->AddTargetKillCount();
  GameSystem::Instance()->AddTargetKillCount();
  EXPECT_EQ(parts->killCounterValue, 0);  // shown with the next frame
  sw.world.Step();
  EXPECT_EQ(parts->killCounterValue, 2);
  // Above EndlessKillLimit, so the counter is expected to stop at 999.
  GameSystem::Instance()->SetTargetKillCount(1500);
  sw.world.Step();
  EXPECT_EQ(parts->killCounterValue, 999);
}

}  // namespace
