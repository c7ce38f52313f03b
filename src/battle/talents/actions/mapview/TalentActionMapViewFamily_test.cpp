/*
 * Tests the map view actions from Execute to the routine they queue, mostly with null owner, guest
 * and option. Execute moves nothing by itself for scrolls and zooms: it leaves a main-phase
 * function in GameSystem, which the tests take out, start with CoroutineRunner and step through
 * the test world. The camera is then read after each step, so the expected lists show the path as
 * well as the end. Omens and effects are checked right after Execute. GameSystem and BattleView
 * are shared by the whole process, so each fixture fills them in SetUp and empties them in
 * TearDown.
 */
#include "battle/talents/actions/mapview/TalentActionMapViewFamily.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/core/cores/CoreManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/MainScrollCameraView.h"
#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/camera/cScalableComponent.h"
#include "battle/scene/mapview/MapSceneView.h"
#include "battle/scene/warnings/OmenDataManager.h"
#include "battle/stage/map/MapTestSupport.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/map/records/oMapLocationData.h"
#include "battle/stage/points/SummonPointsTestSupport.h"
#include "battle/talents/TalentsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Camera.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using talents_test::Params;

// Builds an action and sets it up as its talent would. Each inner list is one parameter, so
// {{300}, {-100}, {0}} gives p0 = 300, p1 = -100 and p2 = 0. The trigger matters only to the tests
// that ask for the activate timing.
template <class A>
std::shared_ptr<A> Make(const std::vector<std::vector<int>>& params, TriggerTiming trigger = TriggerTiming::Passive) {
  auto action = std::make_shared<A>();
  action->Setup(1, Params(params), nullptr, trigger, BuffParamData::BuffTiming::Normal, RangeType::None,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

// Fixture with a main camera, its scroller and a named battle view, but no map and no deploy
// points. A test that needs points installs them itself.
class TalentMapViewActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    // Half the view height: 720 pixels span 7.2 units, so 100 pixels make one unit. The position
    // parameters use the same ratio, 300 standing for 3 units.
    camera->SetOrthographicSize(3.6f);
    cameraObject->AddComponent<CameraAdjuster>();
    scroll = cameraObject->AddComponent<ScrollCamera>();
    constexpr float far = oMapLocationData::kFar;
    // A map far larger than any scroll here, zoomable up to a scale of 100.
    scroll->Setup(true, {256000.f, 144000.f}, {-far, far, far, -far}, {0.f, 0.f}, 0.01f);
    // The view the battle scene names at its start.
    BattleView::Set(std::make_unique<MainScrollCameraView>());
  }
  void TearDown() override {
    // Runs before the members are destroyed, so the view and the queued actions are released while
    // the world and its camera still exist.
    BattleView::Set(nullptr);
    GameSystem::Instance()->Clear();
  }

  // Runs the one registered main-phase function to its end and records the given value after
  // each step in which it changed.
  template <class F>
  std::vector<decltype(std::declval<F>()())> RunRegistered(F read, engine::Vector2 defaultScroll = {}) {
    using V = decltype(read());
    // Taken out whole, as a battle's run does; the copy keeps the actions alive meanwhile.
    const std::vector<RegisterMainPhaseFunction> events = GameSystem::Instance()->GetMainPhaseEvent();
    // Leaves the queue empty for the next run in the same test; otherwise the check for exactly
    // one function would fail there.
    GameSystem::Instance()->ClearMainPhaseEvent();
    EXPECT_EQ(events.size(), 1u);
    std::vector<V> seen;
    // The expectation above has already failed the test, but it does not stop it, and front() on
    // an empty vector is undefined.
    if (events.empty()) return seen;
    // The default scroll reaches a routine only through this data. Of the actions here, the return
    // scroll is the one whose target depends on it.
    auto data = std::make_shared<MainPhaseFunctionData>(nullptr, defaultScroll.x, defaultScroll.y, 1.f, false, nullptr);
    // Read before the routine starts, so that a change made while Run is still starting it counts
    // as the first entry.
    V last = read();
    auto runner = CoroutineRunner::Run(events.front().Func()(data));
    // The value is read before the end check, so a change made in the very last step is recorded
    // too. The limit of 100 frames turns a routine that never ends into a failed expectation
    // instead of a hang.
    for (int frame = 0; frame < 100; ++frame) {
      const V now = read();
      // A step that leaves the value as it was adds no entry, so a routine that runs without
      // effect returns an empty list.
      if (!(now == last)) seen.push_back(now);
      last = now;
      if (runner == nullptr || !runner->IsRunning()) break;
      w.Step(1);
    }
    EXPECT_TRUE(runner == nullptr || !runner->IsRunning());
    return seen;
  }
  // Records the camera positions of a scroll. It reads through the scroller, so it cannot be used
  // once a test has destroyed that component.
  std::vector<engine::Vector3> RunScroll(engine::Vector2 defaultScroll = {}) {
    return RunRegistered([this] { return scroll->CameraPosition(); }, defaultScroll);
  }

  // Declared first and therefore destroyed last, after the references to objects living in it.
  engine::testing::World w;
  engine::Ref<engine::Camera> camera;
  engine::Ref<ScrollCamera> scroll;
};

// Compares x and y only. The tolerance absorbs the rounding that adds up over several float steps;
// z is left unchecked.
void ExpectNear(engine::Vector3 actual, float x, float y) {
  EXPECT_NEAR(actual.x, x, 1e-4f);
  EXPECT_NEAR(actual.y, y, 1e-4f);
}

// The first case takes its step count from the x distance: 6 / 2 = 3, whereas the straight
// distance of about 6.32 would need 4. The second shows that steps are not shortened at the end:
// three steps of 2 finish at 6, one unit past the target of 5. A negative speed behaves like speed
// 0.
TEST_F(TalentMapViewActionTest, AScrollTakesCeilOfTheDistanceOverTheSpeedSteps) {
  struct Case {
    std::vector<std::vector<int>> params;  // x, y, speed
    std::vector<engine::Vector2> positions;
  };
  const Case cases[] = {
      // (-6, -2) at 2 units a step: 3 steps of (-2, -0.67).
      {{{-600}, {-200}, {200}}, {{-2.f, -2.f / 3.f}, {-4.f, -4.f / 3.f}, {-6.f, -2.f}}},
      // (5, 0) at 2 units a step: ceil(2.5) = 3 steps of 2 units.
      {{{500}, {0}, {200}}, {{2.f, 0.f}, {4.f, 0.f}, {6.f, 0.f}}},
      // Speed 0 jumps in the same step.
      {{{300}, {-100}, {0}}, {{3.f, -1.f}}},
      {{{300}, {-100}, {-5}}, {{3.f, -1.f}}},
      // Already there: no scroll at all.
      {{{0}, {0}, {200}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.params[0][0] << "," << c.params[1][0] << " at " << c.params[2][0]);
    // The scroller is shared by all cases, so each must start again from the origin for its listed
    // positions to hold.
    scroll->ChangeCameraPosition({0.f, 0.f, 0.f});
    auto action = Make<TalentActionScrollMapByPosition>(c.params);
    EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
    const std::vector<engine::Vector3> seen = RunScroll();
    // Must be an ASSERT, since the loop below indexes both lists by the recorded count.
    ASSERT_EQ(seen.size(), c.positions.size());
    for (size_t i = 0; i < seen.size(); ++i) ExpectNear(seen[i], c.positions[i].x, c.positions[i].y);
  }
}

// Speed 0 is used throughout, so each scroll that happens shows up as exactly one recorded
// position.
TEST_F(TalentMapViewActionTest, PointScrollsAimAtTheirDeployPointAndSkipAMissingOne) {
  // The tests below rely on these x positions: point 2 stands at 3 and point 4 at -1.
  points_test::Install(
      {points_test::Point(2, eSummonPointType::Near, 3.f), points_test::Point(4, eSummonPointType::Far, -1.f)});
  EXPECT_TRUE(Make<TalentActionScrollMapByPoint>({{2}, {0}})->Execute(nullptr, nullptr, nullptr, nullptr));
  std::vector<engine::Vector3> seen = RunScroll();
  ASSERT_EQ(seen.size(), 1u);
  ExpectNear(seen[0], 3.f, 0.f);

  TalentOption option;
  option.Set(TalentOption::ValueType::SummonPoint, 4);
  EXPECT_TRUE(Make<TalentActionScrollMapByThisPoint>({{0}})->Execute(nullptr, nullptr, &option, nullptr));
  // The camera still stands at 3 from the first scroll. Ending at -1 rather than at 2 shows that
  // the point is an absolute target, not an offset.
  seen = RunScroll();
  ASSERT_EQ(seen.size(), 1u);
  ExpectNear(seen[0], -1.f, 0.f);

  // No such point, no point in the option, no option: no scroll is registered.
  TalentOption without;
  // Replaces point 4 in the same option with a point that was not installed.
  option.Set(TalentOption::ValueType::SummonPoint, 9);
  // Execute returns true in all four calls, so its result does not tell whether a scroll will
  // follow. Only the empty queue at the end does.
  EXPECT_TRUE(Make<TalentActionScrollMapByPoint>({{9}, {0}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(Make<TalentActionScrollMapByThisPoint>({{0}})->Execute(nullptr, nullptr, &option, nullptr));
  EXPECT_TRUE(Make<TalentActionScrollMapByThisPoint>({{0}})->Execute(nullptr, nullptr, &without, nullptr));
  EXPECT_TRUE(Make<TalentActionScrollMapByThisPoint>({{0}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(GameSystem::Instance()->GetMainPhaseEvent().empty());
}

// From (4, 2) to (1, 1) at 1 unit a step, the x distance of 3 gives three steps, and y arrives
// together with x.
TEST_F(TalentMapViewActionTest, TheReturnScrollAimsAtTheDefaultViewOfTheRun) {
  scroll->ChangeCameraPosition({4.f, 2.f, 0.f});
  auto action = Make<TalentActionScrollMapReturn>({{100}});
  EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
  const std::vector<engine::Vector3> seen = RunScroll({1.f, 1.f});
  ASSERT_EQ(seen.size(), 3u);
  ExpectNear(seen.back(), 1.f, 1.f);
  // The parameters hold only the speed, so the target can only have come from the data handed to
  // the run.
  EXPECT_FLOAT_EQ(action->TargetPosition().x, 1.f);
}

// A total of 30 over 10 steps adds 3 to the scale each time: start + 3, start + 6, up to start +
// 30. The increments are equal amounts, not equal factors.
TEST_F(TalentMapViewActionTest, ZoomAppliesEqualPinchStepsOfTheTotal) {
  const auto scale = [this] { return scroll->ScaleComponent()->NowScale(); };
  const float start = scale();
  auto action = Make<TalentActionZoomMap>({{30}, {10}});
  EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
  const std::vector<float> seen = RunRegistered(scale);
  ASSERT_EQ(seen.size(), 10u);
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], start + 3.f * static_cast<float>(i + 1), 1e-4f);

  // No steps: nothing zooms.
  auto none = Make<TalentActionZoomMap>({{30}, {0}});
  EXPECT_TRUE(none->Execute(nullptr, nullptr, nullptr, nullptr));
  // RunRegistered also expects one queued function, so zero steps still register a routine; it
  // just ends without touching the scale.
  EXPECT_TRUE(RunRegistered(scale).empty());
}

TEST_F(TalentMapViewActionTest, WithoutAScrollerTheRoutinesEndAndLog) {
  talents_test::LogCapture log;
  // Destroyed at once, not at the end of the frame, so the routine already finds no scroller when
  // it starts.
  engine::DestroyImmediate(scroll.get());
  auto action = Make<TalentActionScrollMapByPosition>({{100}, {100}, {50}});
  EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
  auto data = std::make_shared<MainPhaseFunctionData>();
  // Started by hand because the usual helper reads the camera through the scroller. The queue is
  // not cleared here and keeps its function until TearDown.
  auto runner = CoroutineRunner::Run(GameSystem::Instance()->GetMainPhaseEvent().front().Func()(data));
  w.Step(1);
  EXPECT_TRUE(runner == nullptr || !runner->IsRunning());
  EXPECT_TRUE(log.Contains("no scroller"));
}

// Here the scroller component still exists and only the view is missing. The routine ends with the
// same message, so it reaches the scroller through BattleView rather than by searching the scene.
TEST_F(TalentMapViewActionTest, WithoutAViewNamedTheRoutinesEndAndLogAndTheCameraStays) {
  talents_test::LogCapture log;
  BattleView::Set(nullptr);
  const engine::Vector3 before = scroll->CameraPosition();
  auto action = Make<TalentActionScrollMapByPosition>({{100}, {100}, {50}});
  EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
  auto data = std::make_shared<MainPhaseFunctionData>();
  auto runner = CoroutineRunner::Run(GameSystem::Instance()->GetMainPhaseEvent().front().Func()(data));
  w.Step(1);
  EXPECT_TRUE(runner == nullptr || !runner->IsRunning());
  EXPECT_TRUE(log.Contains("no scroller"));
  EXPECT_FLOAT_EQ(scroll->CameraPosition().x, before.x);
}

// Passive triggers are instant as well, while an attack trigger gives None. All three effect
// actions must agree on each row.
TEST_F(TalentMapViewActionTest, EffectsPlayAtOnceOnADeathOrLoss) {
  struct Case {
    TriggerTiming trigger;
    ActivateTiming expected;
  };
  const Case cases[] = {{TriggerTiming::Dead, ActivateTiming::Instant},
                        {TriggerTiming::Lost, ActivateTiming::Instant},
                        {TriggerTiming::Passive, ActivateTiming::Instant},
                        {TriggerTiming::Attack, ActivateTiming::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.trigger));
    EXPECT_EQ(Make<TalentActionPlayEffectByPoint>({{1}, {2}}, c.trigger)->ActivateTiming(), c.expected);
    EXPECT_EQ(Make<TalentActionPlayEffectByPosition>({{1}, {2}, {3}}, c.trigger)->ActivateTiming(), c.expected);
    EXPECT_EQ(Make<TalentActionPlayCharacterEffect>({{1}}, c.trigger)->ActivateTiming(), c.expected);
  }
  // What each brings into the battle for preloading.
  EXPECT_EQ(Make<TalentActionPlayEffectByPoint>({{1}, {2}})->ExtraEffectIndex(), 2);
  // The effect id sits behind the place parameters: p1 after a point, p2 after x and y, and p0
  // when the character itself is the place. The omen kind is p1, after the route.
  EXPECT_EQ(Make<TalentActionPlayEffectByPosition>({{1}, {2}, {3}})->ExtraEffectIndex(), 3);
  EXPECT_EQ(Make<TalentActionPlayCharacterEffect>({{4}})->ExtraEffectIndex(), 4);
  EXPECT_EQ(Make<TalentActionAppOmen>({{1}, {6}})->OmenIconIndex(), 6);
}

// Missing data is no failure to the caller: Execute still returns true and the log line is the
// only trace.
TEST_F(TalentMapViewActionTest, AnUnknownEffectIsLoggedAndNothingPlays) {
  talents_test::LogCapture log;
  auto action = Make<TalentActionPlayEffectByPosition>({{100}, {200}, {987654}});
  EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(log.Contains("TalentActionPlayEffect Effect Data not found. id:987654"));
  // No map and no deploy point: the omen and the point effect do nothing.
  EXPECT_TRUE(Make<TalentActionAppOmen>({{1}, {6}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(Make<TalentActionPlayEffectByPoint>({{3}, {987654}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(GameSystem::Instance()->GetMainPhaseEvent().size(), 0u);
}

// A built map whose route 1 has points and route 2 none, with omen kind 6 preloaded.
class TalentAppOmenTest : public map_test::MapWorld {
 protected:
  // The order matters: the quest, map and pack entries must be in place before Load and Preload
  // read them, and the map is handed to GameSystem only when it is complete.
  void SetUp() override {
    MapWorld::SetUp();
    engine::Screen::SetResolution(1280, 720);
    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(3.6f);
    cameraObject->AddComponent<CameraAdjuster>();
    cameraObject->AddComponent<ScrollCamera>();
    BattleView::Set(std::make_unique<MainScrollCameraView>());
    SetQuests({QuestRow(1, 1)});
    AddMap(1, 1, 1, 12.8f, 7.2f, 2, "[]",
           R"([{"m_routeId":1,"m_omenPos":{"x":1200,"y":360},"m_points":[{"m_pos":{"x":1280,"y":360}}]},
               {"m_routeId":2,"m_omenPos":{"x":600,"y":100},"m_points":[]}])");
    // The number in the prefab name is the omen kind, so it must match the 6 that is preloaded
    // below and passed by the tests.
    packs["Battle/Btl_Omen"]["Btl_Omen_6.prefab"] = R"({"name":"omen"})";
    map = Load(1);
    map->SetView(MapSceneView::For(nullptr));  // the scene shows the warnings
    // Run to its end first, because the next lines need the omen manager to be there. The ASSERT
    // stops the set-up before a null one is used.
    ASSERT_TRUE(md.Run(map->CreateObjectData(nullptr, nullptr, nullptr, false)));
    ASSERT_NE(map->GetOmenDataManager(), nullptr);
    ASSERT_TRUE(md.Run(map->GetOmenDataManager()->Preload(6)));
    // The tests pass null for every Execute argument, so this is how the action gets to the map.
    GameSystem::Instance()->SetMapManager(map);
  }
  void TearDown() override {
    BattleView::Set(nullptr);
    CoreManager::Instance()->Clear();
    GameSystem::Instance()->Clear();
  }

  std::shared_ptr<MapManager> map;
};

TEST_F(TalentAppOmenTest, AnOmenRisesOnAnExistingRouteWithOrWithoutPoints) {
  // A reference to the live list, so the later size checks see omens added after this line. The
  // cast to a reference throws if the manager is of another type.
  const auto& omens = dynamic_cast<OmenDataManager&>(*map->GetOmenDataManager()).OmenDataList();
  EXPECT_TRUE(Make<TalentActionAppOmen>({{1}, {6}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(omens.size(), 1u);
  // Route 2 has an omen position but an empty point list, and that is enough. The count goes from
  // 1 to 2, so the first omen stays.
  EXPECT_TRUE(Make<TalentActionAppOmen>({{2}, {6}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(omens.size(), 2u);
  // No such route: nothing.
  EXPECT_TRUE(Make<TalentActionAppOmen>({{3}, {6}})->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(omens.size(), 2u);
}

}  // namespace
