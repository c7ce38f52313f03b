/*
 * Checks press timing and click blocking by stepping a test world's clock. Pointer handlers are
 * called directly, without an input system in between. The press fixture records the unscaled time
 * of each event, and the tests compare the gaps with the expected intervals. Blocking is read from
 * the button's interactable flag, the click count and the completion callback.
 */
#include "foundation/widgets/buttons/cLongPressComponent.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "foundation/widgets/buttons/TimeLimitButton.h"

namespace {

// An interval is rounded up to a whole frame, so steps of a millisecond keep that error below the
// tolerance of 0.003 used here.
constexpr float kFrame = 0.001f;

template <class T>
struct PressFixture {
  engine::testing::World world;
  engine::Ref<engine::Button> button;
  engine::Ref<T> press;
  std::vector<float> fired;  // unscaled times of the events
  engine::PointerEventData data;

  PressFixture() {
    auto go = engine::GameObject::Create("Button");
    button = go->AddComponent<engine::Button>();
    press = go->AddComponent<T>();
    press->m_onLongPressed.Add([this] { fired.push_back(engine::Time::unscaledTime()); });
    world.Step(1, kFrame);  // Start finds the button
  }
  void Down() { press->OnPointerDown(data); }
  // The first gap counts from the press: a press at 1.0 with events at 1.5 and 1.533 gives 0.5 and
  // 0.033.
  std::vector<float> Intervals(float downAt) const {
    std::vector<float> out;
    float last = downAt;
    for (float t : fired) {
      out.push_back(t - last);
      last = t;
    }
    return out;
  }
};

TEST(LongPressTest, HoldingFiresOnceAfterTheWaitAndALoopRepeats) {
  PressFixture<cLongPressComponent> f;
  f.Down();
  // 0.45 s stays under the default wait of 0.5 s; the next 0.1 s crosses it.
  f.world.StepSeconds(0.45f, kFrame);
  EXPECT_TRUE(f.fired.empty());
  f.world.StepSeconds(0.1f, kFrame);
  ASSERT_EQ(f.fired.size(), 1u);
  EXPECT_TRUE(f.press->HasTriggered());
  f.world.StepSeconds(0.3f, kFrame);
  EXPECT_EQ(f.fired.size(), 1u);  // no loop: one event per press

  PressFixture<cLongPressComponent> loop;
  loop.press->m_isLoopAction = true;
  const float down = engine::Time::unscaledTime();
  loop.Down();
  // The wait and three repeats make four events. The extra 0.01 s absorbs frame rounding and is
  // too short for a fifth.
  loop.world.StepSeconds(0.5f + 0.033f * 3 + 0.01f, kFrame);
  const auto intervals = loop.Intervals(down);
  ASSERT_EQ(intervals.size(), 4u);
  EXPECT_NEAR(intervals[0], 0.5f, 0.003f);
  for (size_t i = 1; i < intervals.size(); ++i) EXPECT_NEAR(intervals[i], 0.033f, 0.003f);
}

TEST(LongPressTest, ReleasingEarlyOrWanderingFiresNothing) {
  PressFixture<cLongPressComponent> early;
  early.Down();
  early.world.StepSeconds(0.3f, kFrame);
  early.press->OnPointerClick(early.data);
  // Without the click the hold would have reached its 0.5 s within this time.
  early.world.StepSeconds(0.5f, kFrame);
  EXPECT_TRUE(early.fired.empty());

  PressFixture<cLongPressComponent> wander;
  wander.Down();
  // A move of 20 pixels after the press exceeds the limit of 15, so nothing fires although the
  // wait runs out.
  engine::Input::SetMousePosition({20.f, 0.f});
  wander.world.StepSeconds(0.7f, kFrame);
  EXPECT_TRUE(wander.fired.empty());
  EXPECT_FALSE(wander.press->HasTriggered());
}

TEST(LongPressTest, TheFasterPressHalvesItsIntervalDownToTheShortestAndStartsAgainOnTheNextPress) {
  PressFixture<cLongPressFasterComponent> f;
  f.press->m_isLoopAction = true;
  f.press->m_loopTime = 0.3f;
  f.press->m_timeSubMag = 0.5f;
  float down = engine::Time::unscaledTime();
  f.Down();
  // The time covers the wait and six repeats. After 0.0375 the next half would be 0.01875, below
  // the shortest interval, so 0.033 is used from there on.
  f.world.StepSeconds(0.5f + 0.3f + 0.15f + 0.075f + 0.0375f + 0.033f * 2 + 0.01f, kFrame);
  auto intervals = f.Intervals(down);
  const std::vector<float> expected = {0.5f, 0.3f, 0.15f, 0.075f, 0.0375f, 0.033f, 0.033f};
  ASSERT_EQ(intervals.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(intervals[i], expected[i], 0.003f) << i;

  // The next press begins with 0.3 again.
  f.press->OnPointerExit(f.data);
  f.press->StopLongPress();
  f.world.Step(2, kFrame);
  f.fired.clear();
  down = engine::Time::unscaledTime();
  f.Down();
  f.world.StepSeconds(0.5f + 0.3f + 0.01f, kFrame);
  intervals = f.Intervals(down);
  ASSERT_EQ(intervals.size(), 2u);
  EXPECT_NEAR(intervals[1], 0.3f, 0.003f);
}

TEST(TimeLimitButtonTest, ASecondTapWithinTheLimitIsBlockedAndTheFlagComesBack) {
  engine::testing::World world;
  auto go = engine::GameObject::Create("Button");
  auto button = go->AddComponent<engine::Button>();
  auto limit = go->AddComponent<TimeLimitButton>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  world.Step();
  engine::PointerEventData tap;
  auto click = [&] {
    // The button gets the tap first: called the other way round, the limiter would already have
    // made it non-interactable and the click would not count.
    button->OnPointerClick(tap);
    limit->OnPointerClick(tap);
  };
  click();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->interactable());
  world.StepSeconds(4.f);
  click();
  EXPECT_EQ(clicks, 1);  // still blocked
  // The blocked tap at 4 s did not restart the wait, so 5.1 s after the first tap the 5 s limit is
  // over.
  world.StepSeconds(1.1f);
  EXPECT_TRUE(button->interactable());
  click();
  EXPECT_EQ(clicks, 2);
}

TEST(TimeLimitButtonTest, AScreensOwnChoiceWinsAndDisablingGivesTheFlagBack) {
  engine::testing::World world;
  auto go = engine::GameObject::Create("Button");
  auto button = go->AddComponent<engine::Button>();
  auto limit = go->AddComponent<TimeLimitButton>();
  world.Step();
  bool completed = false;
  limit->StartBlockade([&] { completed = true; });
  // At the end the task finds the button interactable again and skips both the restoring and the
  // callback.
  button->SetInteractable(true);  // the screen decides itself
  world.StepSeconds(5.2f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(limit->IsBlocking());

  limit->StartBlockade([&] { completed = true; });
  EXPECT_FALSE(button->interactable());
  // Deactivating the object ends the blockade through OnDisable, which returns the flag at once
  // and drops the callback.
  go->SetActive(false);  // the screen closes
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(limit->IsBlocking());
  EXPECT_FALSE(completed);
}

}  // namespace
