/*
 * Each test builds an action, calls Execute and checks the map, the camera or the deploy points
 * behind it. Execute often only queues work, so the tests then run GameSystem's late actions or
 * call RunMainPhase, which takes the queued events and steps their routines within a frame budget.
 * One fixture has a bare world for map and camera actions, the other a loaded world with deploy
 * points. GameSystem is shared by all tests, so both fixtures clear it in TearDown.
 */
#include "battle/talents/actions/entry/TalentActionEntryFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/MainScrollCameraView.h"
#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/camera/cScalableComponent.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/map/records/oMapLocationData.h"
#include "battle/stage/points/SummonPointsTestSupport.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "engine/input/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Camera.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

using players_test::PlayersWorld;
using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using talents_test::Params;

// Each inner vector holds the values of one parameter: {{3}, {4, 5}, {1}} gives 3 as parameter 0,
// 4 and 5 as parameter 1, and 1 as parameter 2. Apart from the trigger, the setup is the same for
// every action.
template <class A>
std::shared_ptr<A> Make(const std::vector<std::vector<int>>& params, TriggerTiming trigger = TriggerTiming::Passive) {
  auto action = std::make_shared<A>();
  action->Setup(1, Params(params), nullptr, trigger, BuffParamData::BuffTiming::Normal, RangeType::None,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

// A map that counts its late steps.
class CountingMap : public MapManager {
 public:
  void LateAction() override {
    // Counts and then runs the real step, so the map still behaves as in a battle.
    ++lateSteps;
    MapManager::LateAction();
  }
  int lateSteps = 0;
};

class TalentEntryActionTest : public ::testing::Test {
 protected:
  void TearDown() override { GameSystem::Instance()->Clear(); }
  // Runs the registered main-phase functions; false when one did not end within a few frames.
  bool RunMainPhase() {
    auto data = std::make_shared<MainPhaseFunctionData>();
    // The events are copied before the queue is cleared. An event registered by a running routine
    // therefore lands in the emptied queue and waits for the next call instead of changing the
    // list being walked.
    auto events = GameSystem::Instance()->GetMainPhaseEvent();
    GameSystem::Instance()->ClearMainPhaseEvent();
    for (const auto& event : events) {
      auto runner = CoroutineRunner::Run(event.Func()(data));
      // A null runner counts as finished. The events run one after another, each with its own
      // limit of 3 frames, and they share the same data object.
      if (!w.StepUntil([&] { return runner == nullptr || !runner->IsRunning(); }, 3)) return false;
    }
    return true;
  }

  engine::testing::World w;
};

TEST_F(TalentEntryActionTest, OpeningAGroupRunsTheMapsLateStepInTheSameTick) {
  auto map = std::make_shared<CountingMap>();
  GameSystem::Instance()->SetMapManager(map);
  auto action = Make<TalentActionOpenEntryGroup>({{3}}, TriggerTiming::Lost);
  // Set off by a loss it acts at once.
  EXPECT_EQ(action->ActivateTiming(), ActivateTiming::Instant);
  EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
  // Execute has only queued the late step; the map must stay untouched until the late pass below.
  EXPECT_EQ(map->lateSteps, 0);
  EXPECT_EQ(GameSystem::Instance()->LateActionCount(), 1);
  GameSystem::Instance()->ExecuteLateAction();
  EXPECT_EQ(map->lateSteps, 1);
  // The other triggers keep the base timing.
  EXPECT_EQ(Make<TalentActionOpenEntryGroup>({{3}}, TriggerTiming::Attack)->ActivateTiming(), ActivateTiming::None);
  EXPECT_EQ(Make<TalentActionOpenEntryGroup>({{3}}, TriggerTiming::Dead)->ActivateTiming(), ActivateTiming::Instant);
}

// The fixture sets no map. Execute still succeeds because it only queues, and the missing map
// comes to light in the late pass.
TEST_F(TalentEntryActionTest, WithoutAMapTheLateStepIsLoggedAndSkipped) {
  talents_test::LogCapture log;
  EXPECT_TRUE(Make<TalentActionOpenEntryGroup>({{3}})->Execute(nullptr, nullptr, nullptr, nullptr));
  GameSystem::Instance()->ExecuteLateAction();
  EXPECT_TRUE(log.Contains("no map"));
}

TEST_F(TalentEntryActionTest, MapStepsHoldTheBattleForOneShortRun) {
  GameSystem::Instance()->SetMapManager(std::make_shared<CountingMap>());
  // The last entry has no parameters, which checks that the placement step also runs to its end
  // without them.
  const std::vector<std::shared_ptr<TalentAction>> actions = {
      Make<TalentActionCloseEntryGroup>({{2}}),
      Make<TalentActionSetEnablePlacementObject>({{5}, {1}}),
      Make<TalentActionSetEnablePlacementObject>({}),
  };
  for (const auto& action : actions) {
    SCOPED_TRACE(action->ClassName());
    EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
    // RunMainPhase empties the queue on every round, so the single event belongs to this action
    // alone.
    EXPECT_EQ(GameSystem::Instance()->GetMainPhaseEvent().size(), 1u);
    EXPECT_TRUE(RunMainPhase());
  }
}

TEST_F(TalentEntryActionTest, TheShrinkFlagSwitchesThePlayersPinchZoom) {
  engine::Screen::SetResolution(1280, 720);
  auto cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(3.6f);
  cameraObject->AddComponent<CameraAdjuster>();
  auto scroll = cameraObject->AddComponent<ScrollCamera>();
  constexpr float far = oMapLocationData::kFar;
  scroll->Setup(true, {2560.f, 1440.f}, {-far, far, far, -far}, {0.f, 0.f}, 1.f);
  // The zoom must start out allowed, or the first round with flag 0 would prove nothing.
  ASSERT_TRUE(scroll->ShrinkFlag());
  BattleView::Set(std::make_unique<MainScrollCameraView>());
  // The order makes the state change both ways: 0 turns the zoom off, 1 turns it on, 7 keeps it on
  // as another non-zero value, and the last 0 turns it off again.
  for (const int flag : {0, 1, 7, 0}) {
    SCOPED_TRACE(flag);
    EXPECT_TRUE(Make<TalentActionSetShrinkFlag>({{flag}})->Execute(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(RunMainPhase());
    EXPECT_EQ(scroll->ShrinkFlag(), flag != 0);
  }
  // The view is set outside GameSystem, so the test drops it itself, while the camera it works
  // with still exists.
  BattleView::Set(nullptr);
}

// Deploy points 1.. with the given tags, as the battle's points.
class TalentPointActionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.loaded); }
  void TearDown() override {
    // The keep-out test deploys a player, so the player manager is cleared as well as GameSystem.
    PlayerManager::Instance()->Clear();
    GameSystem::Instance()->Clear();
  }
  // Point ids start at 1 and follow the order of the tags: {"3", "4"} makes point 1 at (0, 0) with
  // tag 3 and point 2 at (1, 0) with tag 4. The records are kept in the fixture because the
  // manager is built from pointers to them.
  std::shared_ptr<SummonPointManager> Points(const std::vector<std::string>& tags) {
    records.clear();
    for (std::size_t i = 0; i < tags.size(); ++i)
      records.push_back(points_test::Record(static_cast<int>(i) + 1, eSummonPointType::Near, {static_cast<float>(i), 0.f},
                                            {}, {}, tags[i]));
    // The pointers are taken only after the last record is added, since a growing vector moves its
    // elements and would leave earlier pointers dangling.
    std::vector<const cMapSummonPointData*> list;
    for (const auto& r : records) list.push_back(&r);
    auto manager = std::make_shared<SummonPointManager>();
    EXPECT_TRUE(world.tables.w.Run(manager->CreateSummonPoints(list, nullptr, false, nullptr)));
    GameSystem::Instance()->SetSummonPointManager(manager);
    return manager;
  }
  bool RunMainPhase() {
    auto data = std::make_shared<MainPhaseFunctionData>();
    auto events = GameSystem::Instance()->GetMainPhaseEvent();
    GameSystem::Instance()->ClearMainPhaseEvent();
    for (const auto& event : events) {
      auto runner = CoroutineRunner::Run(event.Func()(data));
      // The limit is 120 frames here, against 3 in the other fixture, which leaves room for a
      // point's own hide or show routine.
      if (!world.tables.w.world.StepUntil([&] { return runner == nullptr || !runner->IsRunning(); }, 120)) return false;
    }
    return true;
  }

  players_test::PlayersWorld world;
  std::vector<cMapSummonPointData> records;
};

TEST_F(TalentPointActionTest, EdgesGoFromTheStartToEachGoalAndBackWhenMutual) {
  struct Case {
    std::vector<std::vector<int>> params;
    std::vector<std::vector<int>> edges;  // of points 1..5
  };
  // In the first row start 3 has goals 4 and 5 and is mutual, so point 3 lists {4, 5} while 4 and
  // 5 each list {3}. The next two rows show that a missing parameter 2 gives the same result as 0.
  const Case cases[] = {
      {{{3}, {4, 5}, {1}}, {{}, {}, {4, 5}, {3}, {3}}},
      {{{3}, {4, 5}}, {{}, {}, {4, 5}, {}, {}}},
      {{{3}, {4, 5}, {0}}, {{}, {}, {4, 5}, {}, {}}},
      // A pair with a missing point is skipped, the others still join.
      {{{3}, {9, 1}, {1}}, {{3}, {}, {1}, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.params.size() << " " << c.params[1][0]);
    // Each case gets new points, so edges from the case before cannot add to the expected lists.
    const auto manager = Points({"", "", "", "", ""});
    EXPECT_TRUE(Make<TalentActionAddSummonPointEdge>(c.params)->Execute(nullptr, nullptr, nullptr, nullptr));
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(manager->GetPoint(id)->GetEdgePointIndex(), c.edges[id - 1]) << id;
  }
}

TEST_F(TalentPointActionTest, KeepOutHoldsTheTaggedPointsUntilEveryTalentIsDeactivated) {
  // Tags are comma-separated lists: tag 3 matches points 1 and 2 but neither "4" nor "x".
  const auto manager = Points({"3", "3,12", "4", "x"});
  PlayersWorld::Budget(100, 10);
  // The owner stands on point 4, which tag 3 does not touch.
  const engine::Ref<Player> owner = PlayersWorld::Deploy(PlayersWorld::Unit(), manager->GetPoint(4));
  ASSERT_NE(owner, nullptr);
  // The first action passes all five parameters, with -1 for no release sound; the second gives
  // only the tag and relies on the defaults.
  auto first = Make<TalentActionKeepOutSummonPoint>({{3}, {2}, {1}, {0}, {-1}});
  auto second = Make<TalentActionKeepOutSummonPoint>({{3}});
  EXPECT_EQ(first->ExtraEffectIndex(), 30016);
  EXPECT_TRUE(first->Execute(owner.get(), nullptr, nullptr, nullptr));
  EXPECT_TRUE(second->Execute(owner.get(), nullptr, nullptr, nullptr));
  const auto keptOut = [&] {
    std::vector<bool> out;
    for (int id = 1; id <= 4; ++id) out.push_back(manager->GetPoint(id)->IsKeepOut());
    return out;
  };
  EXPECT_EQ(keptOut(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(owner->KeepOutIconShowCount(), 2);
  first->Deactivate();
  // Holds are counted per point: two talents hold points 1 and 2, so one release leaves them kept
  // out and the second frees them.
  EXPECT_EQ(keptOut(), (std::vector<bool>{true, true, false, false}));
  second->Deactivate();
  EXPECT_EQ(keptOut(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(owner->KeepOutIconShowCount(), 0);
  // The undo runs once.
  second->Deactivate();
  // A repeated release must not push the count below zero, which would unbalance the next hold.
  EXPECT_EQ(manager->GetPoint(1)->KeepOutCount(), 0);
}

TEST_F(TalentPointActionTest, KeepOutNeedsACharacterOwner) {
  const auto manager = Points({"3"});
  auto object = battle_test::MakeObject(eBattleObjectType::Enemy, "not a character");
  // The casts give both list entries the type BattleObject*, which the braced list needs. Neither
  // owner is a Character, so Execute returns true but the point stays open.
  for (BattleObject* owner : {static_cast<BattleObject*>(nullptr), static_cast<BattleObject*>(object.get())}) {
    auto action = Make<TalentActionKeepOutSummonPoint>({{3}});
    EXPECT_TRUE(action->Execute(owner, nullptr, nullptr, nullptr));
    EXPECT_FALSE(manager->GetPoint(1)->IsKeepOut());
  }
}

TEST_F(TalentPointActionTest, RouteHideMarksTheRoutesOfItsIdOnEveryPoint) {
  const auto manager = Points({"", "", ""});
  std::vector<cMapPlayerRouteData> routes;
  // Each tuple is route id, start and end: route 0 joins 1 and 2, route 5 joins 2 and 3, route 6
  // joins 1 and 3.
  for (const auto& [id, start, end] : std::vector<std::tuple<int, int, int>>{{0, 1, 2}, {5, 2, 3}, {6, 1, 3}}) {
    auto stored = std::make_shared<oMapPlayerRouteData>();
    stored->m_routeId = id;
    stored->m_startPointId = start;
    stored->m_endPointId = end;
    stored->m_positions = {{0.f, 0.f}, {1.f, 0.f}};
    routes.emplace_back(stored);
  }
  for (auto& route : routes) {
    // The identity function keeps the stored positions as they are.
    route.ConvertLocationPosByFunction([](engine::Vector2 p) { return p; });
    manager->AddPlayerRoute(route);
  }
  // A point returns no route to the given goal while that route is hidden, so null stands for
  // hidden here.
  const auto shown = [&](int from, int to) { return manager->GetPoint(from)->GetRoute(to) != nullptr; };
  // Route 5 can be looked up from 2 to 3 and from 3 to 2, so hiding it has to work at both ends.
  ASSERT_TRUE(shown(2, 3) && shown(3, 2) && shown(1, 2) && shown(1, 3));
  EXPECT_TRUE(Make<TalentActionPlayerRouteHide>({{5}, {1}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(Make<TalentActionPlayerRouteHide>({{0}, {1}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(shown(2, 3));  // nothing changes before the main-phase run
  // Both queued hides, for routes 5 and 0, take effect in this one call.
  EXPECT_TRUE(RunMainPhase());
  EXPECT_FALSE(shown(2, 3));
  EXPECT_FALSE(shown(3, 2));
  EXPECT_FALSE(shown(1, 2));
  // Route 6 also starts at point 1, so this shows that hiding goes by route id and not by point.
  EXPECT_TRUE(shown(1, 3));
  // Without parameters it shows route 0 again.
  EXPECT_TRUE(Make<TalentActionPlayerRouteHide>({})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(RunMainPhase());
  EXPECT_TRUE(shown(1, 2));
  // Showing route 0 must leave route 5 hidden.
  EXPECT_FALSE(shown(2, 3));
}

TEST_F(TalentPointActionTest, APointHidesAndShowsThroughItsOwnRoutine) {
  const auto manager = Points({"", ""});
  EXPECT_TRUE(Make<TalentActionChangeHideSummonPoint>({{2}, {1}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(RunMainPhase());
  EXPECT_TRUE(manager->GetPoint(2)->IsHide());
  // Only the point named by parameter 0 may change; its neighbour stays visible.
  EXPECT_FALSE(manager->GetPoint(1)->IsHide());
  EXPECT_TRUE(Make<TalentActionChangeHideSummonPoint>({{2}, {0}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(RunMainPhase());
  EXPECT_FALSE(manager->GetPoint(2)->IsHide());
  // No such point: the run ends at once.
  EXPECT_TRUE(Make<TalentActionChangeHideSummonPoint>({{9}, {1}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(RunMainPhase());
}

}  // namespace
