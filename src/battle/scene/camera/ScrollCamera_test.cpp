/*
 * Exercises the scroll limits, dragging, pinch and manual zoom, the screen fit and the size rates
 * with simulated touches on a 1280x720 screen. The fixture builds one camera with its adjuster and
 * scroller, and each test calls Setup with its own range before using the scroller. Touches change
 * between steps of the world, and the result of a move is read after the step that processes it.
 * With size 3.6 one world unit is 100 pixels, which the expected numbers rely on.
 */
#include "battle/scene/camera/ScrollCamera.h"

#include <gtest/gtest.h>

#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/cScalableComponent.h"
#include "battle/stage/map/records/oMapLocationData.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/World.h"
#include "ui/input/InputManager.h"

namespace {

constexpr float kFar = oMapLocationData::kFar;
// Ordered left, right, top, bottom like the limits; locks this far out never narrow them.
const engine::Vector4 kNoLock{-kFar, kFar, kFar, -kFar};

class ScrollCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720);
    cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    // Size and resolution must be set before the adjuster is added, because its Awake reads both
    // and stores 3.6 as the default size.
    camera->SetOrthographicSize(3.6f);
    adjuster = cameraObject->AddComponent<CameraAdjuster>();
    scroll = cameraObject->AddComponent<ScrollCamera>();
  }

  // A screen point in pixels.
  static engine::Vector2 Px(float x, float y) { return {x, y}; }

  // Declared before the references, so it is constructed before them and destroyed after them.
  engine::testing::World w;
  engine::Ref<engine::GameObject> cameraObject;
  engine::Ref<engine::Camera> camera;
  engine::Ref<CameraAdjuster> adjuster;
  engine::Ref<ScrollCamera> scroll;
};

TEST_F(ScrollCameraTest, WithoutZoomTheLimitsComeFromTheScreenSoNothingScrolls) {
  // With zoom off the 2560x1440 range is ignored. Had it been used, the limits would be 6.4 and
  // 3.6 and the start point (3, 2) would stay unclamped.
  scroll->Setup(false, {2560.f, 1440.f}, kNoLock, {3.f, 2.f}, 1.f);
  const engine::Vector4 limits = scroll->GetLimitMapScrollRange();
  EXPECT_FLOAT_EQ(limits.x, 0.f);
  EXPECT_FLOAT_EQ(limits.y, 0.f);
  EXPECT_FLOAT_EQ(limits.z, 0.f);
  EXPECT_FLOAT_EQ(limits.w, 0.f);
  EXPECT_FLOAT_EQ(scroll->CameraPosition().x, 0.f) << "the start view is clamped";
  scroll->Scroll({1.f, -1.f, 0.f});
  EXPECT_FLOAT_EQ(scroll->CameraPosition().x, 0.f);
  EXPECT_FLOAT_EQ(scroll->CameraPosition().y, 0.f);
  EXPECT_FALSE(scroll->ShrinkFlag());
}

// The base limits are (2560 - 1280) / 200 = 6.4 and (1440 - 720) / 200 = 3.6. Locks are divided by
// 100, so a left lock of 1000 asks for 10 and is cut at the right limit of 6.4.
TEST_F(ScrollCameraTest, WithZoomHalfTheExcessIsTheLimitAndALockNarrowsItWithoutInverting) {
  struct Case {
    engine::Vector4 lock;
    engine::Vector4 expected;
  };
  const Case cases[] = {
      {kNoLock, {-6.4f, 6.4f, 3.6f, -3.6f}},
      {{-100.f, 200.f, 50.f, -10.f}, {-1.f, 2.f, 0.5f, -0.1f}},
      // Beyond the opposite limit: cut there.
      {{1000.f, kFar, kFar, -kFar}, {6.4f, 6.4f, 3.6f, -3.6f}},
      {{-kFar, -1000.f, kFar, -kFar}, {-6.4f, -6.4f, 3.6f, -3.6f}},
      {{-kFar, kFar, -1000.f, -kFar}, {-6.4f, 6.4f, -3.6f, -3.6f}},
      {{-kFar, kFar, kFar, 1000.f}, {-6.4f, 6.4f, 3.6f, 3.6f}},
  };
  for (const Case& c : cases) {
    scroll->Setup(true, {2560.f, 1440.f}, c.lock, {}, 1.f);
    const engine::Vector4 l = scroll->GetLimitMapScrollRange();
    EXPECT_FLOAT_EQ(l.x, c.expected.x) << c.lock.x;
    EXPECT_FLOAT_EQ(l.y, c.expected.y) << c.lock.y;
    EXPECT_FLOAT_EQ(l.z, c.expected.z) << c.lock.z;
    EXPECT_FLOAT_EQ(l.w, c.expected.w) << c.lock.w;
    // Equality is allowed: a lock past the opposite side leaves a single permitted position on
    // that axis.
    EXPECT_LE(l.x, l.y);
    EXPECT_GE(l.z, l.w);
  }
}

TEST_F(ScrollCameraTest, ClampingAndEdgesAndTheLateCameraFunctions) {
  scroll->Setup(true, {2560.f, 1440.f}, kNoLock, {}, 1.f);
  int calls = 0;
  const auto id = scroll->AddLateCameraUpdateFunction([&] { ++calls; });
  // Both axes overshoot, so x stops at the right limit and y at the bottom one, and the late
  // function runs once for the whole move.
  scroll->ChangeCameraPosition({10.f, -10.f, 0.f});
  EXPECT_FLOAT_EQ(scroll->CameraPosition().x, 6.4f);
  EXPECT_FLOAT_EQ(scroll->CameraPosition().y, -3.6f);
  EXPECT_TRUE(scroll->IsScrollRightEdge());
  EXPECT_TRUE(scroll->IsScrollBottomEdge());
  EXPECT_FALSE(scroll->IsScrollLeftEdge());
  EXPECT_EQ(calls, 1);
  scroll->ResetScroll();
  EXPECT_FLOAT_EQ(scroll->CameraPosition().x, 0.f);
  EXPECT_FLOAT_EQ(scroll->CameraPosition().y, 0.f);
  scroll->RemoveLateCameraUpdateFunction(id);
  scroll->Scroll({1.f, 0.f, 0.f});
  // The second call came from ResetScroll; the scroll after the removal adds none.
  EXPECT_EQ(calls, 2);
}

TEST_F(ScrollCameraTest, ADragOfATenthOfAUnitOrMoreCancelsThePendingTap) {
  auto input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
  struct Case {
    float pixels;
    bool cancels;
  };
  // 720 pixels of screen height are 7.2 world units: 100 pixels per unit.
  for (const Case& c : {Case{5.f, false}, Case{12.f, true}}) {
    scroll->Setup(true, {2560.f, 1440.f}, kNoLock, {}, 1.f);
    scroll->SetActive(true);
    // Taken anew for each case, before the touch begins, so it shows whether this very drag
    // cancelled the click.
    const engine::CancellationToken tap = input->ClickCancellationToken();
    engine::Input::BeginTouch(0, Px(640.f, 360.f));
    w.Step();
    engine::Input::MoveTouch(0, Px(640.f - c.pixels, 360.f));
    w.Step();
    // A further step with a resting finger must neither move the camera nor add travel.
    w.Step();
    EXPECT_NEAR(scroll->CameraPosition().x, c.pixels / 100.f, 1e-4f) << c.pixels;
    EXPECT_EQ(scroll->IsScrolling(), c.cancels) << c.pixels;
    EXPECT_EQ(tap.IsCancellationRequested(), c.cancels) << c.pixels;
    engine::Input::EndTouch(0);
    // The step after the release sees a phase that is no longer held, which ends the drag and
    // clears its travel.
    w.Step();
    EXPECT_FLOAT_EQ(scroll->ScrollMovement(), 0.f);
    w.Step();
  }
}

TEST_F(ScrollCameraTest, AnInactiveCameraDoesNotScroll) {
  // Setup leaves scrolling off, and this test deliberately does not call SetActive, so both the
  // drag and StartScroll must be refused.
  scroll->Setup(true, {2560.f, 1440.f}, kNoLock, {}, 1.f);
  engine::Input::BeginTouch(0, Px(640.f, 360.f));
  w.Step();
  engine::Input::MoveTouch(0, Px(540.f, 360.f));
  w.Step();
  EXPECT_FLOAT_EQ(scroll->CameraPosition().x, 0.f);
  EXPECT_FALSE(scroll->StartScroll());
  engine::Input::EndTouch(0);
  w.Step();
}

TEST_F(ScrollCameraTest, AtAnEdgeTheGrabPointFollowsSoTurningBackMovesAtOnce) {
  scroll->Setup(true, {1480.f, 720.f}, kNoLock, {}, 1.f);  // one unit of travel either way in x
  scroll->SetActive(true);
  engine::Input::BeginTouch(0, Px(640.f, 360.f));
  w.Step();
  engine::Input::MoveTouch(0, Px(540.f, 360.f));  // one unit: just at the edge
  w.Step();
  // The second step checks that a resting finger gives a zero step once the camera has caught up
  // with it.
  w.Step();
  EXPECT_FLOAT_EQ(scroll->CameraPosition().x, 1.f) << "a held finger at the edge does not bounce back";
  engine::Input::MoveTouch(0, Px(340.f, 360.f));  // two units past the edge
  w.Step();
  w.Step();
  EXPECT_FLOAT_EQ(scroll->CameraPosition().x, 1.f);
  // The finger is still 1.5 units beyond where the edge was reached, yet the camera moves at once,
  // because the grab point shifted by the two units held back.
  engine::Input::MoveTouch(0, Px(390.f, 360.f));  // half a unit back
  w.Step();
  EXPECT_NEAR(scroll->CameraPosition().x, 0.5f, 1e-4f);
  engine::Input::EndTouch(0);
  w.Step();
}

TEST_F(ScrollCameraTest, ZoomingInKeepsThePointUnderTheFingersAndZoomingOutKeepsThePosition) {
  // The expansion limit of 0.5 allows sizes down to 1.8; the map would allow 7.2, so the upper
  // bound is 1.62 times the default, 5.832.
  scroll->Setup(true, {2560.f, 1440.f}, kNoLock, {}, 0.5f);
  const engine::Vector2 finger{960.f, 540.f};
  const engine::Vector3 before = camera->ScreenToWorldPoint({finger.x, finger.y, 0.f});
  // The point is 320 pixels right of the centre, off centre on purpose: at the centre the
  // correction would be zero and prove nothing.
  EXPECT_TRUE(scroll->OnPinchAction(1.5f, finger));
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.4f);
  const engine::Vector3 after = camera->ScreenToWorldPoint({finger.x, finger.y, 0.f});
  EXPECT_NEAR(after.x, before.x, 1e-4f);
  EXPECT_NEAR(after.y, before.y, 1e-4f);

  const engine::Vector3 held = scroll->CameraPosition();
  // Scale 1.2 means size 3.0, larger than the current 2.4, so this is a zoom out and no offset is
  // applied.
  EXPECT_TRUE(scroll->OnPinchAction(1.2f, finger));
  EXPECT_FLOAT_EQ(scroll->CameraPosition().x, held.x);
  EXPECT_FLOAT_EQ(scroll->CameraPosition().y, held.y);

  // Scale 0.1 asks for size 36 and scale 10 for 0.36. Both are cut to the nearest limit and still
  // applied; false only reports the cut.
  EXPECT_FALSE(scroll->OnPinchAction(0.1f, finger)) << "past the widest size";
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 3.6f * 1.62f);
  EXPECT_FALSE(scroll->OnPinchAction(10.f, finger)) << "past the closest size";
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 1.8f);
}

TEST_F(ScrollCameraTest, ManualZoomGoesThroughTheClampedDetector) {
  scroll->Setup(true, {2560.f, 1440.f}, kNoLock, {}, 0.5f);
  scroll->Zoom(0.5f);  // below 1 / 1.62
  EXPECT_FLOAT_EQ(scroll->ScaleComponent()->NowScale(), 1.f / 1.62f);
  scroll->Zoom(1.f);
  scroll->ZoomMul(1.5f);
  EXPECT_FLOAT_EQ(scroll->ScaleComponent()->NowScale(), 1.5f);
  // 1.5 + 1 would be 2.5, which the detector cuts to 2; the camera then has half its default size,
  // hence the rate of 0.5 below.
  scroll->ZoomPlus(1.f);
  EXPECT_FLOAT_EQ(scroll->ScaleComponent()->NowScale(), 2.f) << "1 / expansion limit is the largest scale";
  EXPECT_FLOAT_EQ(adjuster->GetDefaultOrthographicRate(), 0.5f);
}

TEST_F(ScrollCameraTest, TwoFingersZoomByTheirDistanceAndOneLeftGrabsTheMapAfresh) {
  scroll->Setup(true, {2560.f, 1440.f}, kNoLock, {}, 0.5f);
  scroll->SetActive(true);
  cScalableComponent* pinch = scroll->ScaleComponent();
  pinch->PinchAdjustScale = 1.f;
  engine::Input::BeginTouch(0, Px(540.f, 360.f));
  engine::Input::BeginTouch(1, Px(740.f, 360.f));
  w.Step();
  EXPECT_TRUE(pinch->IsPinching());
  EXPECT_FLOAT_EQ(pinch->Dist(), 200.f);
  engine::Input::MoveTouch(1, Px(840.f, 360.f));  // 100 canvas pixels wider: +0.4
  w.Step();
  EXPECT_FLOAT_EQ(pinch->NowScale(), 1.4f);
  EXPECT_NEAR(camera->orthographicSize(), 3.6f / 1.4f, 1e-4f);

  engine::Input::EndTouch(1);
  w.Step();
  w.Step();
  EXPECT_FALSE(pinch->IsPinching());
  // Read once the pinch is over, so the comparison below measures only the one-finger drag.
  const engine::Vector3 held = scroll->CameraPosition();
  engine::Input::MoveTouch(0, Px(520.f, 360.f));
  w.Step();
  // Only the direction is checked, since at this zoom a pixel is worth less than 0.01 units.
  EXPECT_GT(scroll->CameraPosition().x, held.x) << "the remaining finger drags the map";
  engine::Input::EndTouch(0);
  w.Step();
}

// 1000x720 has 0.78125 of the reference aspect, so the expected default size is 3.6 / 0.78125 =
// 4.608, while the initial size keeps the value from before the fit.
TEST_F(ScrollCameraTest, TheAdjusterKeepsTheFullWidthOnNarrowScreens) {
  engine::Screen::SetResolution(1000, 720);
  auto other = engine::GameObject::Create("Narrow");
  other->AddComponent<engine::Camera>()->SetOrthographicSize(3.6f);
  auto narrow = other->AddComponent<CameraAdjuster>();
  EXPECT_FLOAT_EQ(narrow->InitialOrthographicSize, 3.6f);
  EXPECT_NEAR(narrow->DefaultOrthographicSize, 3.6f / ((1000.f / 720.f) / (1280.f / 720.f)), 1e-4f);
  ASSERT_NE(other->transform()->parent(), nullptr);
  EXPECT_EQ(other->transform()->parent()->gameObject()->name(), "CameraContent");
  EXPECT_FLOAT_EQ(adjuster->DefaultOrthographicSize, 3.6f) << "16:9 needs no fitting";
}

TEST_F(ScrollCameraTest, SizeRateScalesLargeObjectsAndImmutableChildrenKeepTheirSize) {
  // A rate of zero is raised to 0.01, which keeps the inverse scale given to immutable children
  // finite.
  BattleSizeChangeManager::SetSizeRate(0.f);
  EXPECT_FLOAT_EQ(BattleSizeChangeManager::GetSizeRate(), 0.01f);

  auto large = engine::GameObject::Create("Large");
  large->AddComponent<engine::BoxCollider2D>();
  auto child = engine::GameObject::Create("Child", large->transform());
  BattleSizeChangeManager::RegisterSize(large);
  BattleSizeChangeManager::RegisterImmutableSize(child);
  BattleSizeChangeManager::SetSizeRate(2.f);
  EXPECT_FLOAT_EQ(large->transform()->localScale().x, 2.f);
  EXPECT_FLOAT_EQ(large->GetComponent<engine::BoxCollider2D>()->size().x, 0.5f);
  // The child takes the inverse of the rate, so parent 2 times child 0.5 leaves its overall size
  // at 1.
  EXPECT_FLOAT_EQ(child->transform()->localScale().y, 0.5f);

  auto zoomed = engine::GameObject::Create("Zoomed");
  zoomed->SetTag(BattleSizeChangeManager::ImmutableSizeIncludeZoomTagName);
  // Half the default size of 3.6, so an object that follows the zoom must shrink to 0.5.
  camera->SetOrthographicSize(1.8f);
  BattleSizeChangeManager::UpdateSizeRate();
  EXPECT_FLOAT_EQ(zoomed->transform()->localScale().x, 0.5f) << "follows the camera zoom";
  BattleSizeChangeManager::ResetTag(large);
  EXPECT_FALSE(BattleSizeChangeManager::IsRegistered(large));
  // The rate is static and outlives the fixture, so it is put back to 1 for the tests that follow.
  BattleSizeChangeManager::SetSizeRate(1.f);
}

}  // namespace
