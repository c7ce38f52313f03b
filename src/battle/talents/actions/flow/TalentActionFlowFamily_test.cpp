/*
 * Drives the talents that hold, decide, time or open a battle through a scene fixture, and checks
 * when each one takes effect. Raising a talent only queues a function in GameSystem's main-phase
 * event list. ActFixedUpdate then starts the queued run at the close of its tick, and world.Step
 * carries that run forward frame by frame. The tests therefore raise first, tick second and step
 * last. The time-limit counter is reached through the GameSystem singleton, so the fixture
 * installs its own for each battle.
 */
#include "battle/talents/actions/flow/TalentActionFlowFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "engine/core/Debug.h"
#include "masterdata/quest/QuestData.h"

namespace {

using TalentDefine::TriggerTiming;
using Log = std::vector<std::string>;

QuestData Quest(bool endless) {
  auto row = std::make_shared<cQuestData>();
  row->coreLife = 10;
  row->isEndless = endless;
  return QuestData(row, nullptr);
}

// A battle in Main with a real time-limit counter; talents are raised straight into an executor.
class FlowBattle : public scene_test::SceneFixture {
 public:
  FlowBattle() {
    counter = std::make_shared<GameTimeLimitCounter>();
    GameSystem::Instance()->SetGameTimeLimitCounter(counter);
    scene->SetQuestData(Quest(false));
    scene->ChangePhase(eGamePhase::Main);
    // Drops what the phase change logged, so the first TickRan looks only at entries made after
    // setup.
    TakeLog();
  }

  // Raises a stand-alone talent of the type; its passive trigger executes it at once.
  void Raise(int type, std::vector<int> params = {}) {
    auto talent = Talent::Create(type, TriggerTiming::Passive, std::move(params));
    // A fatal assertion leaves only Raise, not the calling test, and needs a function that returns
    // void.
    ASSERT_NE(talent, nullptr);
    talent->RegistExeTalentData(executor, TriggerTiming::Passive, nullptr, nullptr, nullptr);
    talents.push_back(talent);
  }
  // True when the tick ran the battle (it was not held).
  bool TickRan() {
    // The log is read before the world steps, so the "Weather" entry searched for comes from this
    // tick's ActFixedUpdate and not from coroutines resumed by Step.
    scene->ActFixedUpdate();
    const Log log = TakeLog();
    world.Step();
    return std::find(log.begin(), log.end(), "Weather") != log.end();
  }

  TalentExecutor executor;
  std::vector<std::shared_ptr<Talent>> talents;
  std::shared_ptr<GameTimeLimitCounter> counter;
};

// The battle is a separate base so that the table test below can build a fresh FlowBattle for each
// case without being a fixture itself.
class FlowActionsTest : public ::testing::Test, public FlowBattle {};

TEST_F(FlowActionsTest, TheFactoryMakesEachFlowActionAndExecutingOnlyRegisters) {
  struct Row {
    int type;
    const char* cls;
  };
  for (const Row& row : {Row{1041, "TalentActionWaitGame"}, Row{1054, "TalentActionSuddenlyWin"},
                         Row{1055, "TalentActionSuddenlyLose"}, Row{1062, "TalentActionStartPhase"},
                         Row{1067, "TalentActionSetTimeLimitWin"}, Row{1068, "TalentActionSetTimeLimitLose"}}) {
    SCOPED_TRACE(row.cls);
    auto action = TalentDefine::GetTalentAction(row.type);
    ASSERT_NE(action, nullptr);
    EXPECT_STREQ(action->ClassName(), row.cls);
    // No tick happens in this loop, so queued functions would pile up from row to row; clearing
    // first makes the expected size of 1 belong to this row alone.
    GameSystem::Instance()->GetMainPhaseEvent().clear();
    Raise(row.type, {30});
    EXPECT_EQ(GameSystem::Instance()->GetMainPhaseEvent().size(), 1u);
    EXPECT_EQ(scene->Phase(), eGamePhase::Main);
    EXPECT_FALSE(counter->IsDoing());
  }
}

TEST_F(FlowActionsTest, WaitGameHoldsTheRunAndASingleBehindItForItsFrames) {
  // With 30 frames, steps 1 to 29 must leave the Single unrun, and step 30 both ends the wait and
  // runs the Single.
  Raise(1041, {30});
  bool laterRan = false;
  GameSystem::Instance()->AddMainPhaseEvent(RegisterMainPhaseFunction(
      eSimultaneousPattern::Single, [&laterRan](std::shared_ptr<MainPhaseFunctionData>) -> engine::Routine {
        laterRan = true;
        co_return;
      }));
  scene->ActFixedUpdate();  // the run starts at the close of this tick
  ASSERT_TRUE(scene->IsMainPhaseFunctionDoing());
  for (int frame = 1; frame < 30; ++frame) {
    world.Step();
    ASSERT_FALSE(laterRan) << "frame " << frame;
    ASSERT_TRUE(scene->IsMainPhaseFunctionDoing());
  }
  world.Step();
  EXPECT_TRUE(laterRan);
}

TEST_F(FlowActionsTest, WaitGameOfZeroOrLessEndsAtOnce) {
  // Zero and a negative count take the same path: one step after the tick, the run is already
  // closed. The extra TickRan separates the two values.
  for (int frames : {0, -5}) {
    Raise(1041, {frames});
    scene->ActFixedUpdate();
    world.Step();  // the run's closing frame
    EXPECT_FALSE(scene->IsMainPhaseFunctionDoing()) << frames;
    TickRan();
  }
}

TEST(FlowActionsTableTest, SuddenFlagsDecideTheBattleAtTheCloseOfTheRun) {
  struct Case {
    int type;
    bool endless;
    int groupsLeft;
    eGamePhase expected;
  };
  // A lose flag gives Defeat in a normal quest but Victory in an endless one. A win flag gives
  // Victory only when no group is left; with one left the battle stays in Main.
  for (const Case& c : {Case{1055, false, 0, eGamePhase::Defeat}, Case{1055, true, 0, eGamePhase::Victory},
                        Case{1054, false, 0, eGamePhase::Victory}, Case{1054, false, 1, eGamePhase::Main}}) {
    SCOPED_TRACE(::testing::Message() << c.type << (c.endless ? " endless" : "") << " groups " << c.groupsLeft);
    // Each case needs its own battle, because a decided phase would carry over into the next one.
    FlowBattle b;
    b.scene->SetQuestData(Quest(c.endless));
    b.map->groupsLeft = c.groupsLeft;
    b.map->eventsFinished = false;
    b.Raise(c.type);
    b.scene->ActFixedUpdate();
    EXPECT_EQ(b.scene->Phase(), eGamePhase::Main);  // the run has not closed yet
    b.world.Step();
    EXPECT_EQ(b.scene->Phase(), c.expected);
    // Holds for all four rows: three start at 0, and the last drops from 1 to 0 while the phase
    // stays Main.
    EXPECT_EQ(b.map->groupsLeft, 0);  // a win with a group left calls it instead
  }
}

TEST_F(FlowActionsTest, SetTimeLimitWinOf300DecidesInThe300thRunningTick) {
  map->eventsFinished = false;
  Raise(1067, {300});
  // The starting tick does not use up the limit: the counter still reads the full 300 after it.
  TickRan();  // the run at this tick's close starts the limit
  EXPECT_TRUE(counter->IsDoing());
  EXPECT_EQ(counter->GetNowTime(), 300);
  int running = 0;
  // Only ticks that ran the battle are counted, since held ticks do not use up the limit. The
  // guard of 400 ends the loop if the limit never fires.
  for (int guard = 0; guard < 400 && scene->Phase() == eGamePhase::Main; ++guard) {
    if (TickRan()) ++running;
    if (running < 300) {
      ASSERT_EQ(scene->Phase(), eGamePhase::Main) << running;
    }
  }
  EXPECT_EQ(running, 300);
  EXPECT_EQ(counter->GetNowTime(), 0);
  EXPECT_EQ(scene->Phase(), eGamePhase::Victory);
}

TEST_F(FlowActionsTest, ASecondLoseLimitRestartsTheCountWithItsOwnFinish) {
  map->eventsFinished = false;
  Raise(1067, {100});
  TickRan();
  int counted = 0;
  for (int i = 0; i < 40; ++i)
    if (TickRan()) ++counted;
  // If all 40 ticks ran, 60 remain here, so the 50 read after the second raise can only come from
  // a restart.
  EXPECT_EQ(counter->GetNowTime(), 100 - counted);
  Raise(1068, {50});
  TickRan();  // this tick's run restarts the counter
  EXPECT_EQ(counter->GetNowTime(), 50);
  int running = 0;
  for (int guard = 0; guard < 200 && scene->Phase() == eGamePhase::Main; ++guard)
    if (TickRan()) ++running;
  // The lose limit needs its own full 50 running ticks, and the result is Defeat, so the win
  // finish of the first limit is gone.
  EXPECT_EQ(running, 50);
  EXPECT_EQ(scene->Phase(), eGamePhase::Defeat);
}

TEST_F(FlowActionsTest, StartPhaseWaitsForTheStartMotionAndThenTheBattleIsInMain) {
  scene->ChangePhase(eGamePhase::Start);
  parts->motions = true;
  Raise(1062);
  scene->ActFixedUpdate();
  world.Step(3);
  ASSERT_EQ(parts->madeMotions.size(), 1u);
  EXPECT_TRUE(parts->madeMotions[0]->played);
  EXPECT_TRUE(scene->IsMainPhaseFunctionDoing());
  EXPECT_EQ(scene->Phase(), eGamePhase::Start);
  // End is checked without a Step in between: the phase change happens inside the call, while the
  // run itself needs further frames to close.
  parts->madeMotions[0]->End();
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);  // the opening continuation runs before on-finish
  world.Step(3);
  EXPECT_FALSE(scene->IsMainPhaseFunctionDoing());
}

TEST_F(FlowActionsTest, StartPhaseWithoutAStartMotionEndsAtOnce) {
  scene->ChangePhase(eGamePhase::Start);
  // With no motion there is nothing to call End on, so the phase must reach Main through the steps
  // alone.
  parts->motions = false;
  Raise(1062);
  scene->ActFixedUpdate();
  world.Step(2);
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);
  EXPECT_FALSE(scene->IsMainPhaseFunctionDoing());
}

TEST_F(FlowActionsTest, ALimitWithoutACounterIsLoggedAndDropped) {
  GameSystem::Instance()->SetGameTimeLimitCounter(nullptr);
  // Capture has to be on before the tick, because the message is logged when the run starts the
  // limit.
  engine::Debug::SetCapture(true);
  Raise(1068, {10});
  TickRan();
  const auto& logged = engine::Debug::Captured();
  EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const engine::LogEntry& e) {
    return e.message.find("has no time-limit counter") != std::string::npos;
  }));
  // Twenty ticks are twice the limit of 10, enough to show that no defeat arrives late.
  for (int i = 0; i < 20; ++i) TickRan();
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);
}

}  // namespace
