/*
 * Checks which fingers may start a pinch, how pausing and the bounds act on the detector, and when
 * a camera adjuster reports a change. Touches are injected through the engine input and take
 * effect when the fixture steps the world.
 */
#include "battle/scene/camera/cScalableComponent.h"

#include <gtest/gtest.h>

#include "battle/scene/camera/CameraAdjuster.h"
#include "engine/ui/UiTestSupport.h"

namespace {

class PinchDetectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The map fills x from 0 to 640 and the button from 640 to 1280, so the x of a touch alone
    // tells which of them it lands on.
    canvas = engine::uitest::UiWorld::MakeCanvas("Canvas");
    receiver = engine::uitest::UiWorld::MakeGraphic("Map", canvas->transform(), 0.f, 0.f, 640.f, 720.f);
    engine::uitest::UiWorld::MakeGraphic("Button", canvas->transform(), 640.f, 0.f, 640.f, 720.f);
    pinch = engine::GameObject::Create("Pinch")->AddComponent<cScalableComponent>();
    // Keeps the last scale and counts the calls, so a test can tell a pinch that never reported
    // from one that reported an unchanged scale.
    pinch->OnPinchAction = [this](float scale, engine::Vector2) {
      lastScale = scale;
      ++pinches;
      return true;
    };
  }

  void TwoFingers(engine::Vector2 a, engine::Vector2 b) {
    engine::Input::BeginTouch(0, a);
    engine::Input::BeginTouch(1, b);
    ui.world.Step();
  }
  void Lift() {
    engine::Input::EndTouch(0);
    engine::Input::EndTouch(1);
    ui.world.Step();
    ui.world.Step();
  }

  engine::uitest::UiWorld ui;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Image> receiver;
  engine::Ref<cScalableComponent> pinch;
  float lastScale = 0.f;
  int pinches = 0;
};

TEST_F(PinchDetectorTest, WithAReceiverOnlyFingersOnItStartAPinch) {
  pinch->SetRaycastReceiver(engine::Ref<engine::GameObject>(receiver->gameObject()));
  TwoFingers({800.f, 300.f}, {1000.f, 300.f});  // on the button
  EXPECT_FALSE(pinch->IsPinching());
  EXPECT_EQ(pinches, 0);
  Lift();
  TwoFingers({100.f, 300.f}, {400.f, 300.f});  // on the map
  EXPECT_TRUE(pinch->IsPinching());
  // The frame that starts the pinch already reports once, though the fingers have not moved yet.
  EXPECT_EQ(pinches, 1);
  Lift();
  EXPECT_FALSE(pinch->IsPinching());
}

TEST_F(PinchDetectorTest, ThePausedDetectorIgnoresFingersAndTheScaleIsClamped) {
  pinch->IsPause = true;
  TwoFingers({100.f, 300.f}, {400.f, 300.f});
  EXPECT_FALSE(pinch->IsPinching());
  Lift();
  pinch->IsPause = false;
  pinch->Setup(0.5f, 2.f);
  // The request for 3 is cut to the maximum of 2 before the callback sees it, which is also why
  // the distance below is 2 - 1 = 1.
  pinch->OnManualPinchAction(3.f);
  EXPECT_FLOAT_EQ(lastScale, 2.f);
  EXPECT_FLOAT_EQ(pinch->ClampScale(0.1f), 0.5f);
  EXPECT_FLOAT_EQ(pinch->Dist(), 1.f) << "a manual pinch leaves scale - 1 as the distance";
}

TEST_F(PinchDetectorTest, TheAdjusterReportsEachChangeOfSizeOrPositionOnce) {
  auto cameraObject = engine::GameObject::Create("Camera");
  auto camera = cameraObject->AddComponent<engine::Camera>();
  auto adjuster = cameraObject->AddComponent<CameraAdjuster>();
  int changes = 0;
  auto subscription = adjuster->ObserveSettingChanged().Subscribe([&](CameraAdjuster* const&) { ++changes; });
  ui.world.Step();
  // The first step reports although nothing was changed by the test; the second step, with the
  // same size and position, must add nothing.
  EXPECT_EQ(changes, 1);
  ui.world.Step();
  EXPECT_EQ(changes, 1);
  camera->SetOrthographicSize(2.f);
  ui.world.Step();
  EXPECT_EQ(changes, 2);
  cameraObject->transform()->SetLocalPosition({1.f, 0.f, 0.f});
  ui.world.Step();
  EXPECT_EQ(changes, 3);
  EXPECT_FLOAT_EQ(adjuster->GetInitialOrthographicRate(), 2.f / 5.f);
}

}  // namespace
