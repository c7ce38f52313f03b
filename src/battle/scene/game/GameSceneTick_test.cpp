/*
 * Calls ActFixedUpdate by hand and checks which steps a tick takes, in what order, and how far
 * battle time moves. Most tests change the phase, call TakeLog to drop what that wrote, tick, and
 * then compare the log. Frames are not stepped here, so what is seen comes from the ticks
 * themselves. Tests that start the recorder or a replay stop it again at their end, since it is
 * reached through a shared instance.
 */
#include <gtest/gtest.h>

#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/stage/replay/GameRecorder.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace {

using scene_test::SceneFixture;
using Log = std::vector<std::string>;

// Deriving from SceneFixture lets the tests use scene, parts and TakeLog directly. Googletest
// builds a new object for each test, so the scene and probes are not shared between them.
class GameSceneTickTest : public ::testing::Test, public SceneFixture {};

// The part of a running tick that is the same in Start and Main. It mirrors the order of calls in
// ActFixedUpdate, so moving a step there means moving it here.
const Log kRunningTail = {"Weather",     "MapEarly",    "BeforeAction Player", "BeforeAction Enemy", "BeforeAction Token",
                          "Buff",        "Collision",   "Action Player",       "Action Enemy",       "Action Token",
                          "Missile",     "DamageField", "DamageCalc",          "KillMetamorphosed",  "TimeLimit",
                          "InGameTimer", "MapLate"};

// Builds the expected log of an unheld tick. "ScrollOn" assumes that the grasp icon is hidden, and
// "SortieCost" is the one line that Main adds to Start.
Log Running(bool main, bool autoSkill = false) {
  Log log;
  if (autoSkill) log.push_back("AutoSkill");
  log.push_back("ScrollOn");
  if (main) log.push_back("SortieCost");
  log.push_back("SummonPoint");
  log.insert(log.end(), kRunningTail.begin(), kRunningTail.end());
  return log;
}

TEST_F(GameSceneTickTest, RunningTickStepsInOrderWithDeployCostOnlyInMain) {
  scene->ChangePhase(eGamePhase::Start);
  TakeLog();
  std::vector<int> order;
  // Records the battle time seen from inside a late action: 0 here, while the same tick ends with
  // the time at 1.
  GameSystem::Instance()->AddLateAction([&] { order.push_back(GameSystem::Instance()->GameTime()); });
  scene->ActFixedUpdate();
  EXPECT_EQ(TakeLog(), Running(false));
  EXPECT_EQ(order, std::vector<int>{0});  // late actions run before the end tests count time
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 1);
  EXPECT_EQ(GameSystem::Instance()->LateActionCount(), 0);

  scene->ChangePhase(eGamePhase::Main);
  scene->SetAutoSkill(true);
  TakeLog();
  scene->ActFixedUpdate();
  EXPECT_EQ(TakeLog(), Running(true, true));
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 2);
}

TEST_F(GameSceneTickTest, FrozenTickStepsOnlyAnimationFallbackMissilesAndDamage) {
  scene->ChangePhase(eGamePhase::Main);
  const Log frozen = {"AnimFallback Player", "AnimFallback Enemy", "AnimFallback Token", "Missile",
                      "DamageCalc",          "ScrollOff"};
  // The presentation's hold and the tutorial's pause each freeze time (the main-phase hold is
  // shown by the main-phase tests).
  for (int hold = 0; hold < 2; ++hold) {
    // The first pass holds time by the scene's flag alone. The second sets that flag again and
    // uses the tutorial's pause, so each cause is tested by itself.
    scene->SetTimeUpdateFlag(hold != 0);
    GameTutorialManager::Instance()->Clear();
    if (hold != 0) GameTutorialManager::Instance()->IncrementTimePause();
    TakeLog();
    scene->ActFixedUpdate();
    EXPECT_EQ(TakeLog(), frozen) << hold;
    EXPECT_EQ(GameSystem::Instance()->GameTime(), 0);
  }
}

TEST_F(GameSceneTickTest, SuspendedOrPhaseNoneRunsNothingAndReservedActionsWait) {
  int ran = 0;
  scene->ChangePhase(eGamePhase::Main);
  // A delay of 1 needs two visits. The five suspended ticks below do not count as visits, so the
  // action runs on the second tick after Resume.
  scene->AddReserveTimeFunction(1, [&] { ++ran; });
  GameSystem::Instance()->Suspend();
  TakeLog();
  for (int i = 0; i < 5; ++i) scene->ActFixedUpdate();
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(ran, 0);
  GameSystem::Instance()->Resume();
  scene->ActFixedUpdate();
  EXPECT_EQ(ran, 0);  // first visit
  scene->ActFixedUpdate();
  EXPECT_EQ(ran, 1);

  scene->ChangePhase(eGamePhase::None);
  // Phase None returns before the reserved actions are visited, so even a delay of 0 does not run.
  scene->AddReserveTimeFunction(0, [&] { ++ran; });
  TakeLog();
  scene->ActFixedUpdate();
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(ran, 1);
}

TEST_F(GameSceneTickTest, ReservedDelayNRunsOnItsNPlusFirstVisitAndDelayZeroAddedInTheTickRunsThen) {
  scene->ChangePhase(eGamePhase::Main);
  std::vector<std::string> ran;
  // Its three visits see the counts 0, 1 and 2, so it runs in the third tick although it was
  // reserved first.
  scene->AddReserveTimeFunction(2, [&] { ran.push_back("two"); });
  scene->AddReserveTimeFunction(-4, [&] { ran.push_back("negative is zero"); });
  // Added during the tick's end tests: visited in the same tick.
  GameSystem::Instance()->AddLateAction([&] {
    scene->AddReserveTimeFunction(0, [&] {
      ran.push_back("zero in tick");
      // Added while the list is being walked. The walk checks the live length, so it reaches this
      // entry in the same tick.
      scene->AddReserveTimeFunction(0, [&] { ran.push_back("added in walk"); });
    });
  });
  scene->ActFixedUpdate();
  EXPECT_EQ(ran, (Log{"negative is zero", "zero in tick", "added in walk"}));
  scene->ActFixedUpdate();
  // The second tick runs nothing: "two" is the only entry left and its count is 1.
  EXPECT_EQ(ran.size(), 3u);
  scene->ActFixedUpdate();
  EXPECT_EQ(ran.back(), "two");
  EXPECT_EQ(scene->ReserveTimeFunctionCount(), 0);
}

TEST_F(GameSceneTickTest, AfterTheFightOnlyHoldsAndReservedActionsRun) {
  int ran = 0;
  for (eGamePhase phase : {eGamePhase::Victory, eGamePhase::Defeat, eGamePhase::Result, eGamePhase::Event}) {
    scene->ChangePhase(phase);
    // The 30 ticks below see the counts 0 to 29; the one after them sees 30 and runs the action.
    scene->AddReserveTimeFunction(30, [&] { ++ran; });
    TakeLog();
    for (int i = 0; i < 30; ++i) scene->ActFixedUpdate();
    const Log log = TakeLog();
    // "Weather" is written only by the unheld branch, so its absence shows that the battle did not
    // step in this phase.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Weather"), 0) << static_cast<int>(phase);
    const int before = ran;
    scene->ActFixedUpdate();
    EXPECT_GE(ran, before + 1) << static_cast<int>(phase);
  }
}

TEST_F(GameSceneTickTest, GameSpeedSlowMotionAndButtons) {
  std::vector<engine::Ref<engine::GameObject>> buttons;
  for (int i = 0; i < 3; ++i) buttons.push_back(engine::GameObject::Create("Speed" + std::to_string(i + 1)));
  scene->SetGameSpeedButtons(buttons);
  // Speed 3 selects index 2, the last of the three buttons.
  scene->ChangeGameSpeed(3);
  EXPECT_EQ(engine::Time::timeScale(), 3.f);
  EXPECT_FALSE(buttons[0]->activeSelf());
  EXPECT_TRUE(buttons[2]->activeSelf());
  scene->ChangeGameSpeed(5);  // beyond the buttons: the last one shows
  EXPECT_TRUE(buttons[2]->activeSelf());
  // Back to 3, the speed that the last check expects once slow motion ends.
  scene->ChangeGameSpeed(3);

  scene->ChangePhase(eGamePhase::Main);
  parts->infoZone = true;
  scene->ActFixedUpdate();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  parts->infoZone = false;
  parts->graspIcon = true;
  TakeLog();
  scene->ActFixedUpdate();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  // Auto skill is off here, so the scroll line is the first of the tick.
  EXPECT_EQ(TakeLog()[0], "ScrollOff");  // the grasp icon keeps the map still
  parts->graspIcon = false;
  scene->ActFixedUpdate();
  EXPECT_EQ(engine::Time::timeScale(), 3.f);
}

// A replayed command that notes when it ran and may end the tick, as a bom deployment does.
class NotedRecord : public GameRecordDataAction {
 public:
  // The frame is the battle time from which the record is due; endsTick becomes the result of
  // ActAction.
  NotedRecord(int frame, bool endsTick, std::vector<int>& ran)
      : GameRecordDataAction(eUserRecordType::Summon), m_endsTick(endsTick), m_ran(ran) {
    m_frameTime = frame;
  }
  bool ActAction() override {
    // Notes the battle time rather than a mere count, so a test sees both how often and at what
    // time the record played.
    m_ran.push_back(GameSystem::Instance()->GameTime());
    return m_endsTick;
  }
  const char* ClassName() const override { return "NotedRecord"; }

 private:
  bool m_endsTick;
  // Refers to the test's own vector, which has to outlive the record.
  std::vector<int>& m_ran;
};

TEST_F(GameSceneTickTest, AReplayedCommandThatEndsTheTickSkipsTheRest) {
  // A minimal replay with an empty action list; the records to play are added by hand below.
  const std::string log =
      R"({"version":"18","battleVersion":62,"questId":1,"questMode":0,"seed":5,"tMenuRank":0,"tMenus":[],)"
      R"("team":{"units":[],"rented":false},"action":[],"possessionUnitDatas":[]})";
  ASSERT_EQ(GameRecorder::Instance()->Import(log, "f", {}), GameRecorderData::eImportStatus::Success);
  GameRecorder::Instance()->Reproduction();
  std::vector<int> replayed;
  // Two records are due at time 0, and the first of them ends its tick. The third is due at time 2
  // and stays pending throughout.
  GameRecorder::Instance()->AddReproductionRecord(std::make_unique<NotedRecord>(0, true, replayed));
  GameRecorder::Instance()->AddReproductionRecord(std::make_unique<NotedRecord>(0, false, replayed));
  GameRecorder::Instance()->AddReproductionRecord(std::make_unique<NotedRecord>(2, false, replayed));
  scene->ChangePhase(eGamePhase::Main);
  int reserved = 0;
  scene->AddReserveTimeFunction(0, [&] { ++reserved; });
  TakeLog();
  scene->ActFixedUpdate();
  EXPECT_EQ(replayed, std::vector<int>{0});
  // The recorder acts before the first step of the parts, so an ended tick leaves no line. The
  // reserved action is not visited either, and time stays at 0, which keeps the second record due.
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(reserved, 0);
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 0);
  scene->ActFixedUpdate();  // the second record of tick 0 plays now, the third is not due
  EXPECT_EQ(replayed, (std::vector<int>{0, 0}));
  EXPECT_EQ(reserved, 1);
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 1);
  // Time is now 1, so the record for time 2 is the one still waiting.
  EXPECT_EQ(GameRecorder::Instance()->PendingCommandCount(), 1);
  GameRecorder::Instance()->Stop();
}

TEST_F(GameSceneTickTest, ALiveBattlesRecordsCarryTheBattleTime) {
  EXPECT_EQ(GameRecorder::Instance()->CurrentMode(), GameRecorder::Mode::None);
  scene->ChangePhase(eGamePhase::Start);
  // The late start starts recording a live battle once it is in its start phase.
  EXPECT_EQ(GameRecorder::Instance()->CurrentMode(), GameRecorder::Mode::None);
  // Changing the phase has not started the recorder, so the test does it before adding a record.
  GameRecorder::Instance()->Start();
  scene->ActFixedUpdate();
  GameRecorder::Instance()->Add(eUserRecordType::Evacuate, {"0", "[ID:0]a"});
  ASSERT_EQ(GameRecorder::Instance()->RecordDataList().size(), 1u);
  // One tick has run since the phase change; the record must bear the time at which it was added,
  // not the time recording began.
  EXPECT_EQ(GameRecorder::Instance()->RecordDataList()[0]->m_frameTime, GameSystem::Instance()->GameTime());
  GameRecorder::Instance()->Stop();
}

TEST_F(GameSceneTickTest, ARecordAtTickZeroPlaysInTheFirstStartTick) {
  const std::string log =
      R"({"version":"18","battleVersion":62,"questId":1,"questMode":0,"seed":5,"tMenuRank":0,"tMenus":[],)"
      R"("team":{"units":[],"rented":false},"action":[],"possessionUnitDatas":[]})";
  scene->ChangePhase(eGamePhase::None);
  std::vector<int> replayed;
  // Loads a replay with one record due at time 0. It is used twice: once for phase None and once
  // for Start.
  const auto load = [&] {
    ASSERT_EQ(GameRecorder::Instance()->Import(log, "f", {}), GameRecorderData::eImportStatus::Success);
    GameRecorder::Instance()->Reproduction();
    GameRecorder::Instance()->AddReproductionRecord(std::make_unique<NotedRecord>(0, false, replayed));
  };
  load();
  scene->ActFixedUpdate();  // no tick runs outside the start and main phases
  EXPECT_TRUE(replayed.empty());
  scene->ChangePhase(eGamePhase::Start);
  GameRecorder::Instance()->Start();  // this test scene is a live one: the late start records it
  // Loaded after the recorder's Start, so that the recorder is replaying, not recording, when the
  // tick runs.
  load();
  scene->ActFixedUpdate();
  // One entry, though a record was added in both loads: only the one from the latest load plays.
  EXPECT_EQ(replayed, std::vector<int>{0});
  GameRecorder::Instance()->Stop();
}

TEST_F(GameSceneTickTest, TicksRunBackToBackWithoutWaitingForFrames) {
  scene->ChangePhase(eGamePhase::Start);
  // No world step comes between the ticks, so this would stall if battle time depended on a
  // routine getting its frame.
  for (int i = 0; i < 20000; ++i) scene->ActFixedUpdate();
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 20000);
}

}  // namespace

namespace {

TEST_F(GameSceneTickTest, DestroyingTheSceneWithoutClosingStillEndsTheBattle) {
  scene->ChangePhase(eGamePhase::Main);
  // A weak pointer does not keep the battle alive, so its expiry shows that destroying the scene
  // released the last owner.
  std::weak_ptr<GameSystem> battle = GameSystem::Instance();
  engine::DestroyImmediate(scene->gameObject());
  EXPECT_TRUE(battle.expired());
  // The fixture holds the parts itself, so the log can still be read once the scene is gone.
  EXPECT_EQ(parts->log.back(), "CloseBattle");
}

}  // namespace
