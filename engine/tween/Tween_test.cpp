/*
 * Checks tweens by stepping a test world by hand and recording what the callbacks receive. The
 * fixture supplies the world and one owner object; each test starts its tweens, steps a known
 * number of frames of known length, and compares the values, the completion count and the handle's
 * state. Frame lengths such as 0.25 s are used where exact values matter, since they add up
 * without rounding. The easing curves are checked apart from this, with no world.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  testing::World world;
  // Declared after the world, so it is created once the world exists and its Ref is dropped before
  // the world goes.
  Ref<GameObject> owner = GameObject::Create("Owner");
};

TEST_F(TweenTest, Vector2ReachesItsEndExactlyAndCompletesOnce) {
  const Vector2 from{0.1f, 0.3f};
  const Vector2 to{0.7f, -0.9f};
  std::vector<Vector2> steps;
  int completed = 0;
  auto h = Tween::To<Vector2>(
      owner, from, to, 1.f, [&](Vector2 v) { steps.push_back(v); }, [&] { ++completed; });
  EXPECT_TRUE(h.isActive());
  world.Step(10);  // frames of 1/30 s do not sum to 1 exactly
  // Ten frames of 1/30 s are about a third of the duration, so the value must lie strictly between
  // the ends.
  EXPECT_EQ(completed, 0);
  ASSERT_FALSE(steps.empty());
  EXPECT_GT(steps.back().x, from.x);
  EXPECT_LT(steps.back().x, to.x);
  world.Step(40);
  EXPECT_EQ(completed, 1);
  // Exact equality holds because the last step passes the end value itself and not an interpolated
  // one.
  EXPECT_EQ(steps.back(), to);
  // Further frames after the 30th must add no steps.
  EXPECT_EQ(steps.size(), 30u);
  EXPECT_FALSE(h.isActive());
  EXPECT_FLOAT_EQ(h.progress(), 1.f);
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].x, steps[i - 1].x);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeIsFrozenAndScaledDoesNot) {
  float scaled = -1.f;
  float unscaled = -1.f;
  Tween::To<float>(owner, 0.f, 1.f, 1.f, [&](float v) { scaled = v; });
  TweenOptions real;
  real.unscaledTime = true;
  Tween::To<float>(
      owner, 0.f, 1.f, 1.f, [&](float v) { unscaled = v; }, {}, real);
  Time::SetTimeScale(0.f);
  // Three frames of 0.25 s move the unscaled tween to 0.75, while the scaled one gains no time.
  world.Step(3, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
  // A frozen tween may be stepped with its start value or not at all; either is accepted.
  EXPECT_TRUE(scaled == -1.f || scaled == 0.f);
  Time::SetTimeScale(1.f);
  world.Step(1, 0.25f);
  // The scaled tween starts counting from here: one frame of 0.25 s gives 0.25, with nothing
  // caught up from the freeze.
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 1.f);
}

TEST_F(TweenTest, DestroyedOwnerEndsItsTweensWithoutCompletion) {
  int steps = 0;
  int completed = 0;
  auto h = Tween::To<Vector3>(
      owner, Vector3{}, Vector3{1, 2, 3}, 1.f, [&](Vector3) { ++steps; }, [&] { ++completed; });
  world.Step(3);
  EXPECT_EQ(steps, 3);
  Destroy(owner);
  EXPECT_FALSE(h.isActive());  // asked for: already over
  world.Step(60);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyingTheOwnerInTheLastStepSkipsCompletion) {
  int completed = 0;
  Tween::To<float>(
      owner, 0.f, 1.f, 0.1f,
      [&](float v) {
        // Only the last step passes exactly 1, so the owner goes away between that step and the
        // completion check.
        if (v == 1.f) DestroyImmediate(owner);
      },
      [&] { ++completed; });
  world.Step(5);
  EXPECT_TRUE(owner == nullptr);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, DelayHoldsTheStartAndPauseHoldsTheValue) {
  std::vector<float> values;
  TweenOptions opt;
  opt.delay = 0.5f;
  auto h = Tween::To<float>(
      owner, 10.f, 20.f, 1.f, [&](float v) { values.push_back(v); }, {}, opt);
  world.Step(2, 0.25f);
  // Two frames of 0.25 s use up the delay, which leaves a run time of 0 and so one step with the
  // start value.
  EXPECT_EQ(values, std::vector<float>{10.f});  // the delay is over at exactly 0.5 s
  world.Step(1, 0.25f);
  EXPECT_FLOAT_EQ(values.back(), 12.5f);
  h.Pause();
  EXPECT_TRUE(h.isPaused());
  world.Step(8, 0.25f);
  // The two values are 10 and 12.5; paused frames add no step.
  EXPECT_EQ(values.size(), 2u);
  h.Resume();
  world.Step(1, 0.25f);
  // The eight paused frames (2 s) do not count: the run time goes from 0.25 to 0.5 s, which gives
  // 15.
  EXPECT_FLOAT_EQ(values.back(), 15.f);
}

TEST_F(TweenTest, CancelStopsWithoutCompletionAndCancelAllByOwner) {
  int completed = 0;
  // An empty step callback is allowed; such a tween still runs its time and completes.
  auto a = Tween::To<float>(owner, 0.f, 1.f, 0.5f, nullptr, [&] { ++completed; });
  auto other = GameObject::Create("Other");
  auto b = Tween::To<float>(other, 0.f, 1.f, 0.5f, nullptr, [&] { ++completed; });
  auto c = Tween::To<float>(owner, 0.f, 1.f, 0.5f, nullptr, [&] { ++completed; });
  a.Cancel();
  Tween::CancelAll(other);
  EXPECT_FALSE(a.isActive());
  EXPECT_FALSE(b.isActive());
  EXPECT_TRUE(c.isActive());
  world.Step(30);
  // Only c is left to complete: a was cancelled by its handle and b through its owner.
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ZeroDurationFinishesAtTheFirstStepAndNoOwnerIsRefused) {
  float value = 0.f;
  int completed = 0;
  Tween::To<float>(
      owner, 0.f, 5.f, 0.f, [&](float v) { value = v; }, [&] { ++completed; });
  // Nothing is called from inside To, even for a zero duration.
  EXPECT_EQ(completed, 0);
  world.Step();
  EXPECT_FLOAT_EQ(value, 5.f);
  EXPECT_EQ(completed, 1);

  auto h = Tween::To<float>(nullptr, 0.f, 1.f, 1.f, [&](float v) { value = v; });
  EXPECT_FALSE(h.isActive());
  EXPECT_TRUE(world.HasLog(LogType::Error, "owner"));
}

TEST_F(TweenTest, AThrowingCallbackDoesNotStopOtherTweens) {
  float value = 0.f;
  Tween::To<float>(owner, 0.f, 1.f, 1.f, [](float) { throw std::runtime_error("boom"); });
  Tween::To<float>(owner, 0.f, 1.f, 1.f, [&](float v) { value = v; });
  world.Step(2, 0.25f);
  // The throwing tween was made first and so runs first in each frame; the second must still get
  // both of its 0.25 s steps.
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_TRUE(world.HasLog("boom"));
}

TEST(EaseTest, CurvesMeetTheirEndsAndMidpoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InQuad, 1.f, 1.f},
      {Ease::OutQuad, 0.f, 0.f},        {Ease::Linear, 2.f, 1.f},         {Ease::Linear, -1.f, 0.f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(EaseValue(c.ease, c.t), c.expected) << int(c.ease) << " at " << c.t;
}

}  // namespace
}  // namespace engine
