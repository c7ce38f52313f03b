/*
 * Exercises the battle scene's start-up pass and its teardown on a small fixture scene.
 * SetupStartGameTime runs the map's early and late steps and the late actions at battle time -1,
 * waits for a main phase run registered there, and leaves the clock at 0 for the first tick. The
 * tests drive that routine through Run and read the times that the map and the callbacks noted.
 * The last test destroys the scene object and checks that the battle state and the global settings
 * go back.
 */
#include <gtest/gtest.h>

#include "battle/core/system/GameSceneSubjects.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/game/GameSceneTestSupport.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/core/Global.h"

namespace {

using scene_test::SceneFixture;
using Log = std::vector<std::string>;

// A map that notes the battle time each of its steps sees.
class TimedMap : public scene_test::ProbeMap {
 public:
  explicit TimedMap(scene_test::ProbeParts& parts) : ProbeMap(parts) {}
  void EarlyAction() override { early.push_back(GameSystem::Instance()->GameTime()); }
  void LateAction() override { late.push_back(GameSystem::Instance()->GameTime()); }
  std::vector<int> early;
  std::vector<int> late;
};

class GameSceneStartupTest : public ::testing::Test, public SceneFixture {
 protected:
  GameSceneStartupTest() {
    // Held by the fixture as well as by GameSystem, so a test can read the noted times directly.
    map = std::make_shared<TimedMap>(*parts);
    map->eventsFinished = false;
    GameSystem::Instance()->SetMapManager(map);
  }
  // Runs a routine on the scene until it ends.
  void Run(engine::Routine routine) {
    bool done = false;
    // The lambda captures nothing and takes the routine and the flag as parameters: parameters are
    // kept in the coroutine's frame, while captures would die with the temporary lambda at the end
    // of this statement.
    scene->StartRoutine([](engine::Routine inner, bool* flag) -> engine::Routine {
      co_yield std::move(inner);
      *flag = true;
    }(std::move(routine), &done));
    // Capped at 100 steps, so a routine that never ends fails the test instead of hanging it.
    for (int i = 0; i < 100 && !done; ++i) world.Step();
    ASSERT_TRUE(done);
  }
  std::shared_ptr<TimedMap> map;
};

TEST_F(GameSceneStartupTest, EventsAtMinusOneRunBeforeStartAndTheFirstTickSeesZero) {
  std::vector<int> lateActions;
  GameSystem::Instance()->AddLateAction([&] { lateActions.push_back(GameSystem::Instance()->GameTime()); });
  Run(scene->SetupStartGameTime());
  EXPECT_EQ(map->early, std::vector<int>{-1});
  EXPECT_EQ(map->late, std::vector<int>{-1});
  EXPECT_EQ(lateActions, std::vector<int>{-1});
  EXPECT_EQ(scene->Phase(), eGamePhase::None);  // the pass runs outside the tick
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 0);
  scene->ChangePhase(eGamePhase::Start);
  // One tick in the Start phase adds a second early entry with time 0, after the -1 of the
  // start-up pass.
  scene->ActFixedUpdate();
  EXPECT_EQ(map->early, (std::vector<int>{-1, 0}));
}

TEST_F(GameSceneStartupTest, TheStartUpPassWaitsForAMainPhaseRunItRegistered) {
  Log journal;
  GameSystem::Instance()->AddLateAction([&] {
    GameSystem::Instance()->AddMainPhaseEvent(
        {eSimultaneousPattern::Concurrent, [&journal](std::shared_ptr<MainPhaseFunctionData>) -> engine::Routine {
           journal.push_back("run at " + std::to_string(GameSystem::Instance()->GameTime()));
           // Suspends once, so "run end" is in the journal only if the start-up pass really waits
           // for the run.
           co_yield nullptr;
           journal.push_back("run end");
         }});
  });
  Run(scene->SetupStartGameTime());
  EXPECT_EQ(journal, (Log{"run at -1", "run end"}));
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 0);
}

TEST_F(GameSceneStartupTest, CloseStopsTheTickAndClearsTheBattle) {
  scene->ChangePhase(eGamePhase::Main);
  // Multi-touch and the time scale get values that differ from the ones expected after closing, so
  // the checks below can tell a reset from an untouched setting.
  engine::Input::SetMultiTouchEnabled(true);
  Global::SetTimeScale(3.f);
  int closed = 0;
  GameSceneSubjects::OnClose().Add([&] { ++closed; });
  // A weak pointer, because a shared one would itself keep the old battle alive and expired()
  // could not turn true.
  std::weak_ptr<GameSystem> battle = GameSystem::Instance();
  engine::DestroyImmediate(scene->gameObject());
  EXPECT_TRUE(battle.expired());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_EQ(Global::GetTimeScale(), 1.f);
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 0);  // a fresh battle state
}

}  // namespace
