/*
 * Drives the main-phase run through a scene fixture and checks what is started, in which order,
 * and when the battle is held and released. The registered functions write their starts and ends
 * into journal, while the scene's own steps go to the log that TakeLog empties. ActFixedUpdate
 * makes a battle tick and world.Step lets the coroutines go on, so the tests can tell a tick from
 * a frame.
 */
#include <gtest/gtest.h>

#include "battle/scene/game/GameSceneTestSupport.h"
#include "engine/core/Time.h"

namespace {

using scene_test::SceneFixture;
using Log = std::vector<std::string>;

class MainPhaseTest : public ::testing::Test, public SceneFixture {
 protected:
  // The phase change writes log entries of its own, so the log is emptied before a test begins.
  MainPhaseTest() {
    scene->ChangePhase(eGamePhase::Main);
    TakeLog();
  }

  // A function that notes its start and end and lasts the given frames.
  RegisterMainPhaseFunction Function(eSimultaneousPattern pattern, std::string name, int frames) {
    return {pattern, [this, name, frames](std::shared_ptr<MainPhaseFunctionData>) -> engine::Routine {
              return Play(&journal, name, frames);
            }};
  }
  // Static, with its values as parameters: they live in the coroutine frame and outlast the lambda
  // that made the call. With frames at 0 both entries are written without a wait.
  static engine::Routine Play(Log* journal, std::string name, int frames) {
    journal->push_back(name + " start");
    for (int i = 0; i < frames; ++i) co_yield nullptr;
    journal->push_back(name + " end");
  }
  void Register(RegisterMainPhaseFunction entry) { GameSystem::Instance()->AddMainPhaseEvent(std::move(entry)); }
  // Weather is missing from the log of a held tick. Asking empties the log, so a call covers just
  // the time since the last TakeLog.
  bool Frozen() {
    const Log log = TakeLog();
    return std::find(log.begin(), log.end(), "Weather") == log.end();
  }

  Log journal;
};

TEST_F(MainPhaseTest, AConcurrentOnlyRunLastsOneFrameAndOneFrozenTickFollowsIt) {
  Register(Function(eSimultaneousPattern::Concurrent, "C", 50));
  engine::Time::SetTimeScale(1.f);
  scene->ChangeGameSpeed(2);
  scene->ActFixedUpdate();  // the run starts at the end of this tick and holds the battle
  EXPECT_TRUE(scene->IsMainPhaseFunctionDoing());
  EXPECT_TRUE(scene->IsMainPhaseFunctionCalling());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  const Log hold = TakeLog();
  const Log holdTail(hold.end() - 6, hold.end());
  EXPECT_EQ(holdTail, (Log{"MapLate", "PausePerformers", "StopMissile", "StopDamageField", "CoverOpen", "AdjustSpeed"}));
  EXPECT_EQ(journal, Log{"C start"});
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 0);  // the end tests wait for the run

  world.Step();  // the run's one frame
  EXPECT_FALSE(scene->IsMainPhaseFunctionDoing());
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 1);

  scene->ActFixedUpdate();  // still held: this tick's hold check releases the battle
  EXPECT_TRUE(Frozen());
  EXPECT_FALSE(scene->IsMainPhaseFunctionCalling());
  EXPECT_EQ(engine::Time::timeScale(), 2.f);
  world.Step();
  scene->ActFixedUpdate();
  EXPECT_FALSE(Frozen());
  EXPECT_EQ(journal, Log{"C start"});  // the concurrent function plays on
}

// C's 3 frames, S2's 2 and S1's 1 fit in the 12, P's 20 do not, which is why P has a start and no
// end in the journal.
TEST_F(MainPhaseTest, SinglesRunOneAfterAnotherInRegistrationOrderAfterConcurrentOnes) {
  Register(Function(eSimultaneousPattern::Single, "S2", 2));
  Register(Function(eSimultaneousPattern::Concurrent, "C", 3));
  Register(Function(eSimultaneousPattern::Separation, "P", 20));
  Register(Function(eSimultaneousPattern::Single, "S1", 1));
  TickAndFrame(12);
  EXPECT_EQ(journal, (Log{"P start", "C start", "C end", "S2 start", "S2 end", "S1 start", "S1 end"}));
  EXPECT_FALSE(scene->IsMainPhaseFunctionDoing());  // the separation function was not awaited
}

// W is registered last but passes before S, since SingleAllWait entries go first; P ends before W
// because that kind waits for separation functions.
TEST_F(MainPhaseTest, AllWaitFunctionsWaitForSeparationOnesToo) {
  Register(Function(eSimultaneousPattern::Single, "S", 1));
  Register(Function(eSimultaneousPattern::Separation, "P", 4));
  Register(Function(eSimultaneousPattern::SingleAllWait, "W", 1));
  TickAndFrame(10);
  EXPECT_EQ(journal, (Log{"P start", "P end", "W start", "W end", "S start", "S end"}));
}

TEST_F(MainPhaseTest, TheRunRecordCarriesTheCameraAndASuddenWinEndsTheBattleAtTheRunsClose) {
  std::shared_ptr<MainPhaseFunctionData> seen;
  Register({eSimultaneousPattern::Single, [&](std::shared_ptr<MainPhaseFunctionData> data) -> engine::Routine {
              seen = data;
              // Set when the function is called, but judged by LateUpdateMainPhase at the run's
              // close; until then the phase stays Main.
              data->SuddenlyWinFlag = true;
              return Play(&journal, "win", 1);
            }});
  scene->ActFixedUpdate();
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen, scene->GetMainPhaseFunctionData());
  EXPECT_EQ(seen->DefaultScrollPos().x, 1.5f);
  EXPECT_EQ(seen->DefaultScrollPos().y, -2.f);
  EXPECT_EQ(seen->DefaultZoomRate(), 7.f);
  EXPECT_FALSE(seen->Replay());
  EXPECT_EQ(scene->Phase(), eGamePhase::Main);
  world.Step(3);
  EXPECT_EQ(scene->Phase(), eGamePhase::Victory);

  // The motion hook plays the scene's phase presentation.
  int called = 0;
  // Main sets no continuation in CoActionPhaseObject, so just the callback runs.
  seen->CallBattleMotionFunction()(eGamePhase::Main, [&] { ++called; });
  EXPECT_EQ(called, 1);
}

TEST_F(MainPhaseTest, RegistrationsMadeDuringARunWaitForTheNextRun) {
  Register({eSimultaneousPattern::Single, [&](std::shared_ptr<MainPhaseFunctionData>) -> engine::Routine {
              // Lands in the list that the swap left empty, so the running loop does not see it.
              Register(Function(eSimultaneousPattern::Single, "later", 1));
              return Play(&journal, "first", 1);
            }});
  TickAndFrame(3);
  EXPECT_EQ(journal, (Log{"first start", "first end"}));
  EXPECT_TRUE(GameSystem::Instance()->HasMainPhaseEvent());
  TickAndFrame(4);
  EXPECT_EQ(journal, (Log{"first start", "first end", "later start", "later end"}));
  EXPECT_FALSE(GameSystem::Instance()->HasMainPhaseEvent());
  EXPECT_FALSE(scene->IsMainPhaseFunctionDoing());
}

TEST_F(MainPhaseTest, AFunctionWithoutRoutineOrAnEmptyRegistrationDoesNotStallTheRun) {
  Register({eSimultaneousPattern::Single, nullptr});
  Register({eSimultaneousPattern::Concurrent, nullptr});
  TickAndFrame(3);
  EXPECT_FALSE(scene->IsMainPhaseFunctionDoing());
  EXPECT_FALSE(scene->IsMainPhaseFunctionCalling());
  // Three ticks give two counts: one at the run's close, none in the still frozen second tick, one
  // in the third.
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 2);
}

}  // namespace
