/*
 * Drives the input state through injected events and single frames: a test creates a World,
 * injects, calls Step() and reads what that frame shows. Queued events are not visible before a
 * Step(), so the number of steps between injection and check is part of the expectation. Refused
 * requests are checked through the World's log.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

TEST(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
  testing::World w;
  Input::BeginTouch(3, {10, 20});
  EXPECT_EQ(Input::touchCount(), 0) << "seen only from the next frame";
  w.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  w.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::MoveTouch(3, {15, 20});
  Input::MoveTouch(3, {18, 24});  // moves within one frame add up
  w.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(18, 24));
  // (5,0) from the first move plus (3,4) from the second.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 4));
  Input::EndTouch(3);
  w.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  w.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, BeginAndEndInjectedTogetherAreSeenOverTwoFrames) {
  testing::World w;
  Input::BeginTouch(0, {1, 1});
  Input::EndTouch(0);
  w.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // The end is still queued here, because the finger has already used its one change of this
  // frame.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  w.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST(InputTest, MultiTouchOffIgnoresTheSecondFingerForItsWholeLife) {
  testing::World w;
  Input::SetMultiTouchEnabled(false);
  Input::BeginTouch(0, {1, 1});
  Input::BeginTouch(1, {2, 2});
  w.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  Input::EndTouch(0);
  // The first step shows finger 0 as Ended, still counted; the second removes it.
  w.Step();
  w.Step();
  EXPECT_EQ(Input::touchCount(), 0) << "finger 1 began while finger 0 was down";
  Input::SetMultiTouchEnabled(true);
  Input::BeginTouch(2, {3, 3});
  Input::BeginTouch(4, {4, 4});
  w.Step();
  // Finger 1 was never lifted and stays ignored, so the three fingers that are down give a count
  // of two.
  EXPECT_EQ(Input::touchCount(), 2);
}

TEST(InputTest, BackKeyIsPressedOnlyInItsFrame) {
  testing::World w;
  Input::TapKey(KeyCode::Escape);
  w.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  w.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  w.Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(InputTest, MouseButtonsAndWheelLastOneFrame) {
  testing::World w;
  Input::SetMousePosition({5, 6});
  Input::PressMouseButton(0);
  Input::AddMouseScroll({0, 2});
  w.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
  EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
  Input::ReleaseMouseButton(0);
  w.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2());
  // Outside the valid buttons 0 to 6, so the answer is false without reading the array.
  EXPECT_FALSE(Input::GetMouseButton(9));
}

TEST(InputTest, BadRequestsAreLoggedAndAnswerEmpty) {
  testing::World w;
  const Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, -1);
  EXPECT_TRUE(w.HasLog(LogType::Error, "out of range"));
  Input::MoveTouch(7, {1, 1});
  // The call only queues the move; the warning comes when the step finds no such finger.
  w.Step();
  EXPECT_TRUE(w.HasLog(LogType::Warning, "not down"));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, StateStartsFreshInEachWorld) {
  {
    // The inner world must end before the next begins; its changed settings and open touch should
    // leave no trace.
    testing::World w;
    Input::SetMultiTouchEnabled(false);
    Screen::SetResolution(100, 50);
    Input::BeginTouch(0, {1, 1});
    w.Step();
  }
  testing::World w;
  EXPECT_TRUE(Input::multiTouchEnabled());
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));
}

}  // namespace
}  // namespace engine
