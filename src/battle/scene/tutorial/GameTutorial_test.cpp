#include "battle/scene/tutorial/GameTutorialManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/battle/TokenData.h"
#include "battle/scene/entry/IBattleEntryNeighbours.h"
#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "battle/units/standby/CharacterStandbyData.h"
#include "engine/core/Debug.h"
#include "masterdata/quest/QuestDataBase.h"
#include "masterdata/tables/TutorialDataBase.h"

namespace {

using Step = GameTutorialManager::Step;
using Log = std::vector<std::string>;

// The out-of-battle tutorial at a given step.
class TutorialNeighbours : public IBattleEntryNeighbours {
 public:
  void SetQuest(const QuestData&) override {}
  std::vector<std::string> GetNextListInMainAndEvent(const std::string&, const std::string&) override { return {}; }
  // Ends the adv within the same call, so code that continues from onEnd is not held up; an empty
  // callback is skipped.
  void CallGameAdv(std::vector<std::string>, std::function<void()> onEnd, bool) override {
    if (onEnd) onEnd();
  }
  int CurrentTutorialStep() const override { return step; }
  // Holds no rule of its own: it answers with the manager's static check, whose result changes
  // with step.
  bool IsTutorialBattle(int questId) const override { return GameTutorialManager::IsTutorialBattle(questId); }
  void ShowReplayImportError(GameRecorderData::eImportStatus) override {}
  // Starts as finished; a test that needs the out-of-battle tutorial still running sets another
  // value, such as 100.
  int step = TutorialEndStep;
};

// Quests 10000..10006 and 20 exist; the listed ones are cleared.
void LoadQuests(const std::vector<int>& cleared) {
  cQuestDataTable quests;
  for (int id : {10000, 10001, 10002, 10003, 10004, 10005, 10006, 20}) {
    cQuestData row;
    row.id = id;
    quests.table.push_back(row);
  }
  // Quest rows carry an id and nothing else, and the chapter, training and release condition
  // tables are empty.
  QuestDataBase::Instance()->SetTables(std::make_shared<cQuestDataTable>(quests), std::make_shared<cQuestChapterTable>(),
                                       std::make_shared<cQuestTrainingDataTable>(),
                                       std::make_shared<cQuestReleaseConditionDataTable>());
  // A cleared quest gets a record with one win in one try. A quest without a record counts as not
  // cleared, so LoadQuests({}) leaves 10005 open and LoadQuests({10005}) clears it.
  std::vector<QuestDataBase::PlayerQuestPtr> records;
  for (int id : cleared) {
    auto record = std::make_shared<ServerData::PlayerQuest>();
    record->questId = id;
    record->wins = 1;
    record->trys = 1;
    records.push_back(record);
  }
  QuestDataBase::Instance()->Update(records);
}

// Builds one link of a message chain: next is the id of the following message, and 0 ends the
// chain. Without a waitEvent the message ends on a tap.
cTutorialMessageData Row(int id, int next, std::string waitEvent = {}) {
  cTutorialMessageData row;
  row.id = id;
  // Rows share this key by default; a test that needs a key with an effect of its own replaces it,
  // as the sortie cost test does.
  row.msg_key = "GAME_TUTORIAL_10000_ENEMY_LOOK";
  row.next_id = next;
  row.wait_event = std::move(waitEvent);
  return row;
}

void LoadMessages(std::vector<cTutorialMessageData> rows) {
  auto table = std::make_shared<cTutorialMessageDataTable>();
  table->table = std::move(rows);
  TutorialDataBase::Instance()->SetTable(table);
}

// Sets up scene, neighbours and cover without being a ::testing::Test itself. The test classes add
// that base, which lets TutorialSummonTest mix in PlayersWorld as well.
class TutorialBattle : public scene_test::SceneFixture {
 public:
  TutorialBattle() {
    // neighbours already exists here, because its member initializer runs before the constructor
    // body. Tests later change step through this same object.
    ServiceLocator::Bind<IBattleEntryNeighbours>(neighbours);
    coverObject = engine::GameObject::Create("TutorialButtonCover");
    cover = coverObject->AddComponent<TutorialButtonCover>();
    // The cover starts hidden, so finding it active later means the manager turned it on.
    coverObject->SetActive(false);
    GameTutorialManager::Instance()->Setup(cover);
  }
  // Runs while the members and SceneFixture still exist. The manager outlives the fixture, so a
  // step or ban left set here would reach the next test.
  ~TutorialBattle() { GameTutorialManager::Instance()->Clear(); }

  // A window whose messages show at once (no animations) and end on a tap or their event.
  engine::Ref<TutorialMessageWindow> MakeWindow() {
    auto object = engine::GameObject::Create("TutorialMessageWindow");
    // Turned off before the component is added: the message routine starts in OnEnable, which is
    // then left to the first PlayQueue.
    object->SetActive(false);
    // No animator is wired, so PlayAnimation logs an error and returns at once instead of waiting
    // for a state to finish.
    auto window = object->AddComponent<TutorialMessageWindow>();
    GameTutorialManager::Instance()->SetupMessageWindow(window);
    return window;
  }

  std::shared_ptr<TutorialNeighbours> neighbours = std::make_shared<TutorialNeighbours>();
  engine::Ref<engine::GameObject> coverObject;
  engine::Ref<TutorialButtonCover> cover;
};

class GameTutorialTest : public ::testing::Test, public TutorialBattle {};

// Runs SetTutorial once per row. In these rows hideRetire is true exactly where
// outOfBattleTutorialDone is false, even for the cleared 10001, whereas a step needs an uncleared
// tutorial quest and the bans appear with 10000 alone.
TEST_F(GameTutorialTest, TheQuestSetsTheStepBansAndButtonsOnlyWhileItIsNotCleared) {
  struct Case {
    int questId;
    bool cleared;
    bool outOfBattleTutorialDone;
    Step step;
    bool bans;
    bool hideRetire;
  };
  const Case cases[] = {
      {10000, false, false, Step::Quest_Tutorial, true, true},
      {10001, false, false, Step::Quest_10001_Move_Can, false, true},
      {10005, false, true, Step::Quest_10005_BomBefore_Can, false, false},
      {10003, false, true, Step::Quest_Tutorial, false, false},
      {10006, false, true, Step::Quest_Tutorial, false, false},
      {20, false, true, Step::None, false, false},
      // A cleared tutorial quest replayed later sets no step.
      {10000, true, true, Step::None, false, false},
      {10001, true, false, Step::None, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.questId) + (c.cleared ? " cleared" : ""));
    // The manager keeps its state between rows, and a row expecting Step::None must not start from
    // the step of the row before.
    GameTutorialManager::Instance()->Clear();
    LoadQuests(c.cleared ? std::vector<int>{c.questId} : std::vector<int>{});
    neighbours->step = c.outOfBattleTutorialDone ? IBattleEntryNeighbours::TutorialEndStep : 100;
    GameSystem::Instance()->SetQuestId(c.questId);
    // Empties the log, so that the count at the end of the row covers SetTutorial and nothing
    // earlier.
    TakeLog();
    scene->SetTutorial();
    const auto& tutorial = GameTutorialManager::Instance();
    EXPECT_EQ(tutorial->GetStep(), c.step);
    EXPECT_EQ(tutorial->IsSetStep(), c.step != Step::None);
    EXPECT_EQ(tutorial->IsMoveBan, c.bans);
    EXPECT_EQ(tutorial->IsEvacuateBan, c.bans);
    EXPECT_EQ(tutorial->IsHideRetireButton, c.hideRetire);
    const Log log = TakeLog();
    // The auto skill button is switched off once together with the bans, and not at all without
    // them.
    EXPECT_EQ(std::count(log.begin(), log.end(), "AutoSkillButtonOff"), c.bans ? 1 : 0);
  }
}

// Two separate reasons make a tutorial battle. At step 100 even quest 20 counts; at
// TutorialEndStep quest 20 no longer does, but 10005 still counts until it is cleared.
TEST_F(GameTutorialTest, IsTutorialBattleWhileTheTutorialRunsOrTheBomLessonIsNotCleared) {
  LoadQuests({});
  neighbours->step = 100;
  EXPECT_TRUE(GameTutorialManager::IsTutorialBattle(20));
  neighbours->step = IBattleEntryNeighbours::TutorialEndStep;
  EXPECT_FALSE(GameTutorialManager::IsTutorialBattle(20));
  EXPECT_TRUE(GameTutorialManager::IsTutorialBattle(10005));
  LoadQuests({10005});
  EXPECT_FALSE(GameTutorialManager::IsTutorialBattle(10005));
  neighbours->step = 100;
  // Quest id 0 means no battle, so the overload without an argument is false although step is 100;
  // with quest 20 the same step gives true.
  GameSystem::Instance()->SetQuestId(0);
  EXPECT_FALSE(GameTutorialManager::IsTutorialBattle());  // no battle
  GameSystem::Instance()->SetQuestId(20);
  EXPECT_TRUE(GameTutorialManager::IsTutorialBattle());
}

// Follows the lesson through two fixed updates that each advance the step: BomBefore_Active
// becomes BomAfter_Can, with clock stopped and cover on, and BomAfter_Active becomes
// Quest_Tutorial, with both undone.
TEST_F(GameTutorialTest, TheBomLessonStopsTheClockShowsTheBomHoleAndRestartsAfterTheDeployment) {
  const auto& tutorial = GameTutorialManager::Instance();
  scene->ChangePhase(eGamePhase::Main);
  tutorial->SetStep(Step::Quest_10005_BomBefore_Active);
  scene->ActFixedUpdate();
  EXPECT_TRUE(tutorial->IsMatchStep(Step::Quest_10005_BomAfter_Can));
  EXPECT_FALSE(scene->TimeUpdateFlag());
  EXPECT_TRUE(tutorial->GameButtonCover().IsActive());
  const int frozenTime = GameSystem::Instance()->GameTime();
  scene->ActFixedUpdate();
  EXPECT_EQ(GameSystem::Instance()->GameTime(), frozenTime);  // the clock stands while the player looks

  tutorial->SetStep(Step::Quest_10005_BomAfter_Active);  // what the next deployment does
  scene->ActFixedUpdate();
  EXPECT_TRUE(tutorial->IsMatchStep(Step::Quest_Tutorial));
  EXPECT_TRUE(scene->TimeUpdateFlag());
  EXPECT_FALSE(tutorial->GameButtonCover().IsActive());
}

TEST_F(GameTutorialTest, TheButtonCoverFollowsItsIdsAndDoesNothingWithoutAComponent) {
  GameTutorialButtonCover& buttonCover = GameTutorialManager::Instance()->GameButtonCover();
  buttonCover.SetRectByCoverID(GameTutorialButtonCover::CoverID::Bom);
  EXPECT_TRUE(buttonCover.IsActive());
  world.ClearLogs();
  // 9 is not a known id: the cover reports it and turns off instead of keeping the Bom hole open.
  buttonCover.SetRectByCoverID(static_cast<GameTutorialButtonCover::CoverID>(9));
  EXPECT_FALSE(buttonCover.IsActive());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "coverID is not found: 9"));

  // After Reset the wrapper has no component to act on, so SetLocalRect and SetActive(true) change
  // nothing, and the real object stays off too.
  buttonCover.Reset();
  buttonCover.SetLocalRect({0.f, 0.f, 10.f, 10.f});
  buttonCover.SetActive(true);
  EXPECT_FALSE(buttonCover.IsActive());
  EXPECT_FALSE(coverObject->activeSelf());
}

TEST_F(GameTutorialTest, AChainKeepsTheBattleSuspendedUntilItsLastMessageHasClosed) {
  LoadMessages({Row(1, 2), Row(2, 0)});
  const engine::Ref<TutorialMessageWindow> window = MakeWindow();
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
  bool ended = false;
  // The lambda captures nothing and takes its values as parameters. The lambda object is gone
  // after this statement while the coroutine still runs; parameters are copied into the coroutine
  // frame, but captures would dangle. The flag goes in by pointer, so it has to outlive the
  // routine.
  scene->StartRoutine([](engine::Ref<GameScene> s, bool* done) -> engine::Routine {
    co_yield s->PlayTutorialMessage(1);
    *done = true;
  }(scene, &ended));
  // A few frames let the chain queue its message and the window's routine reach the wait for a
  // tap.
  world.Step(3);
  EXPECT_TRUE(system->IsSuspended());
  EXPECT_FALSE(GameTutorialManager::Instance()->TimeUpdateFlag());
  window->OnSpeechClick();  // message 1 ends, message 2 shows
  // The suspension must hold across the change from message 1 to 2. Row 2 has next 0, so the
  // second tap is the one that releases the battle.
  world.Step(3);
  EXPECT_TRUE(system->IsSuspended());
  EXPECT_FALSE(ended);
  window->OnSpeechClick();
  world.Step(3);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(system->IsSuspended());
  EXPECT_TRUE(GameTutorialManager::Instance()->TimeUpdateFlag());
}

TEST_F(GameTutorialTest, AMissingMessageOrWindowEndsTheChainWithoutHoldingTheBattle) {
  // Row 1 points to id 5, for which no row is loaded.
  LoadMessages({Row(1, 5)});
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
  bool ended = false;
  // Starts a chain with a fresh flag, so one test can run several in turn. The inner coroutine
  // again takes parameters rather than captures.
  auto run = [&](int id) {
    ended = false;
    scene->StartRoutine([](engine::Ref<GameScene> s, int msg, bool* done) -> engine::Routine {
      co_yield s->PlayTutorialMessage(msg);
      *done = true;
    }(scene, id, &ended));
  };
  // No window: nothing could end a message, so none is queued.
  run(1);
  world.Step(2);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(system->IsSuspended());

  // Message 1 shows; 5 is missing, so the chain ends when 1 is tapped away.
  const engine::Ref<TutorialMessageWindow> window = MakeWindow();
  world.ClearLogs();
  run(1);
  world.Step(3);
  // The missing follower is reported while message 1 is still up, and the chain goes on waiting
  // for that message.
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "チュートリアルメッセージが見つかりません id=5"));
  EXPECT_FALSE(ended);
  window->OnSpeechClick();
  world.Step(3);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(system->IsSuspended());

  // Message 0 queues nothing and waits for nothing.
  run(0);
  world.Step(1);
  EXPECT_TRUE(ended);
  // One decrement too many with nothing paused must stop at 0; from -1, a following single pause
  // would only bring the count back to 0.
  GameTutorialManager::Instance()->DecrementTimePause();
  EXPECT_EQ(GameTutorialManager::Instance()->TimePauseCount(), 0);
}

TEST_F(GameTutorialTest, AMessageAwaitingSummonUnitIgnoresTapsAndTheSortieCostLookForcesIconsReady) {
  // This key makes showing message 1 put -1 into the forced-ready list and refresh the icons.
  auto look = Row(1, 2);
  look.msg_key = "GAME_TUTORIAL_10000_SORTIE_COST_LOOK";
  LoadMessages({look, Row(2, 0, "SUMMON_UNIT")});
  GameSystem::Instance()->SetQuestId(10000);
  const engine::Ref<TutorialMessageWindow> window = MakeWindow();
  bool ended = false;
  scene->StartRoutine([](engine::Ref<GameScene> s, bool* done) -> engine::Routine {
    co_yield s->PlayTutorialMessage(1);
    *done = true;
  }(scene, &ended));
  world.Step(3);
  CharacterStandbyData noUnit(nullptr, 0);
  EXPECT_FALSE(GameTutorialManager::Instance()->IsIconForceReady(noUnit));  // -1 is set, but no unit data
  EXPECT_EQ(TakeLog(), Log{"RefreshIcons"});
  window->OnSpeechClick();
  world.Step(3);
  // The look's exit takes the forced-ready icons back; the summon message starts the icons' hint.
  EXPECT_EQ(TakeLog(), (Log{"RefreshIcons", "IconTrigger on", "CancelSelect"}));
  // False means there was nothing left to clear: the exit of message 1 had already emptied the
  // list.
  EXPECT_FALSE(GameTutorialManager::Instance()->ClearIconForceReady());
  // OnSpeechClick asks whether an empty event name is awaited; this message awaits SUMMON_UNIT, so
  // the tap sets no trigger.
  window->OnSpeechClick();
  world.Step(3);
  EXPECT_FALSE(ended);  // a tap does not end a message awaiting a deployment
  window->ReceiveEvent("SUMMON_UNIT");
  world.Step(3);
  EXPECT_TRUE(ended);
  EXPECT_EQ(TakeLog(), Log{"IconTrigger off"});
}

// A unit deployed during the tutorial, as the player manager reports it.
class TutorialSummonTest : public ::testing::Test, public TutorialBattle, public players_test::PlayersWorld {};

// Deploys a token, a bom and a plain unit in front of a message awaiting SUMMON_UNIT, then checks
// the forced-ready list against a real unit id.
TEST_F(TutorialSummonTest, OnlyAUnitThatIsNeitherTokenNorBomSatisfiesSummonUnit) {
  ASSERT_TRUE(loaded);
  const std::shared_ptr<PlayerData> bom = players_test::PlayersWorld::Bom();
  struct Case {
    const char* name;
    std::shared_ptr<PlayerData> data;
    bool satisfies;
  };
  const Case cases[] = {{"token", Token(TokenData::Category::Summon), false}, {"bom", bom, false}, {"unit", Unit(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round hands the manager a new window, so OnSummon reports to the one showing now.
    const engine::Ref<TutorialMessageWindow> window = MakeWindow();
    // Queued directly on the window, without the manager's chain: plain text, face 0, the default
    // position, no actions and no back panel.
    window->PlayQueue(
        TutorialMessageWindow::PlayArgs("deploy", 0, std::nullopt, nullptr, nullptr, false, std::string("SUMMON_UNIT")));
    world.Step(3);
    ASSERT_TRUE(window->IsWaitEvent("SUMMON_UNIT"));
    // Set again in each round, because OnSummon moves the step on to BomAfter_Active.
    GameTutorialManager::Instance()->SetStep(Step::Quest_10005_BomAfter_Can);
    GameTutorialManager::Instance()->OnSummon(*c.data);
    // The wait reads as over as soon as the event is accepted, since IsWaitEvent is false once the
    // trigger is set; no frame has to pass.
    EXPECT_EQ(window->IsWaitEvent("SUMMON_UNIT"), !c.satisfies);
    // Any deployment ends the waiting of the bom lesson's second half.
    EXPECT_TRUE(GameTutorialManager::Instance()->IsMatchStep(Step::Quest_10005_BomAfter_Active));
    // After a token or bom the message is still waiting. Turning the window off drops it through
    // OnDisable before the next round.
    window->gameObject()->SetActive(false);
  }
  // The forced-ready list: -1 stands for every icon, otherwise the unit's own id.
  CharacterStandbyData unit(Unit(), 0);
  // An entry for another id must not make this unit's icon ready.
  GameTutorialManager::Instance()->AddIconForceReady(unit.Data()->Id() + 1);
  EXPECT_FALSE(GameTutorialManager::Instance()->IsIconForceReady(unit));
  GameTutorialManager::Instance()->AddIconForceReady(unit.Data()->Id());
  EXPECT_TRUE(GameTutorialManager::Instance()->IsIconForceReady(unit));
  // True because there were entries to drop. With the list empty again, the next positive answer
  // can come from -1 alone.
  EXPECT_TRUE(GameTutorialManager::Instance()->ClearIconForceReady());
  GameTutorialManager::Instance()->AddIconForceReady(-1);
  EXPECT_TRUE(GameTutorialManager::Instance()->IsIconForceReady(unit));
}

}  // namespace
