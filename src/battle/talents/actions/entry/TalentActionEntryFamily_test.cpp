#include "battle/talents/actions/entry/TalentActionEntryFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/camera/cScalableComponent.h"
#include "battle/scene/map/manager/MapManager.h"
#include "battle/scene/map/records/oMapLocationData.h"
#include "battle/scene/system/GameSystem.h"
#include "battle/talents/TalentsTestSupport.h"
#include "engine/input/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/Camera.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using talents_test::Params;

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
    auto events = GameSystem::Instance()->GetMainPhaseEvent();
    GameSystem::Instance()->ClearMainPhaseEvent();
    for (const auto& event : events) {
      auto runner = CoroutineRunner::Run(event.Func()(data));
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
  EXPECT_EQ(map->lateSteps, 0);
  EXPECT_EQ(GameSystem::Instance()->LateActionCount(), 1);
  GameSystem::Instance()->ExecuteLateAction();
  EXPECT_EQ(map->lateSteps, 1);
  // The other triggers keep the base timing.
  EXPECT_EQ(Make<TalentActionOpenEntryGroup>({{3}}, TriggerTiming::Attack)->ActivateTiming(), ActivateTiming::None);
  EXPECT_EQ(Make<TalentActionOpenEntryGroup>({{3}}, TriggerTiming::Dead)->ActivateTiming(), ActivateTiming::Instant);
}

TEST_F(TalentEntryActionTest, WithoutAMapTheLateStepIsLoggedAndSkipped) {
  talents_test::LogCapture log;
  EXPECT_TRUE(Make<TalentActionOpenEntryGroup>({{3}})->Execute(nullptr, nullptr, nullptr, nullptr));
  GameSystem::Instance()->ExecuteLateAction();
  EXPECT_TRUE(log.Contains("no map"));
}

TEST_F(TalentEntryActionTest, MapStepsHoldTheBattleForOneShortRun) {
  GameSystem::Instance()->SetMapManager(std::make_shared<CountingMap>());
  const std::vector<std::shared_ptr<TalentAction>> actions = {
      Make<TalentActionCloseEntryGroup>({{2}}),
      Make<TalentActionSetEnablePlacementObject>({{5}, {1}}),
      Make<TalentActionSetEnablePlacementObject>({}),
  };
  for (const auto& action : actions) {
    SCOPED_TRACE(action->ClassName());
    EXPECT_TRUE(action->Execute(nullptr, nullptr, nullptr, nullptr));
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
  ASSERT_TRUE(scroll->ShrinkFlag());
  for (const int flag : {0, 1, 7, 0}) {
    SCOPED_TRACE(flag);
    EXPECT_TRUE(Make<TalentActionSetShrinkFlag>({{flag}})->Execute(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(RunMainPhase());
    EXPECT_EQ(scroll->ShrinkFlag(), flag != 0);
  }
}

}  // namespace
