/*
 * Checks the paths of the display helpers that need no loaded sprite: an empty path, absent
 * targets, and curves with and without keys. Tests that create objects, and the one for absent
 * targets, first set up a World.
 */
#include "foundation/utils/cDisplayUtl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

namespace {

TEST(cImageUtlTest, AnEmptyPathCallsBackAtOnceAndLeavesTheImageTransparent) {
  engine::testing::World world;
  auto image = engine::GameObject::Create("image")->AddComponent<engine::Image>();
  int calls = 0;
  const engine::RoutineHandle load = cImageUtl::LoadStockOfImageSprite(
      image, "", [&](engine::Ref<engine::Image> got) { calls += got == image; }, true);
  // The empty path returns before the resource loader is looked up, so no routine was started and
  // the callback has already run.
  EXPECT_FALSE(load.IsRunning());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(image->color().a, 0.f);
  EXPECT_FALSE(cImageUtl::LoadStockOfImageSprite(
                   engine::Ref<engine::Image>(), "x.png", [&](auto) { ++calls; }, false)
                   .IsRunning());
  EXPECT_EQ(calls, 1) << "no image, no callback";
}

TEST(cAnimationCurveUtlTest, DurationIsTheLastKeyAndNoKeysGiveZero) {
  const engine::AnimationCurve empty;
  EXPECT_EQ(cAnimationCurveUtl::GetDuration(empty), 0.f);
  EXPECT_EQ(cAnimationCurveUtl::EvaluateByNormalizedTime(empty, 0.5f), 0.f);
  const engine::AnimationCurve line({{0.f, 0.f, 1.f, 1.f}, {2.f, 2.f, 1.f, 1.f}});
  EXPECT_EQ(cAnimationCurveUtl::GetDuration(line), 2.f);
  // Half of the duration 2 is time 1, and on this line of slope 1 the value equals the time.
  EXPECT_NEAR(cAnimationCurveUtl::EvaluateByNormalizedTime(line, 0.5f), 1.f, 1e-4f);
}

TEST(cDisplayUtlTest, AbsentTargetsAreIgnored) {
  engine::testing::World world;
  EXPECT_EQ(cEventSystemUtl::RaycastByScreenPoint(nullptr, {1.f, 1.f}).gameObject, nullptr);
  // The missing event system ends the call before the main camera is looked up.
  EXPECT_EQ(cEventSystemUtl::RaycastByWorldPosition(nullptr, {1.f, 1.f, 0.f}, nullptr).gameObject, nullptr);
  EXPECT_FALSE(cPlayableUtl::Bind(nullptr, "track", nullptr));
  EXPECT_FALSE(cTimelineUtl::IsPlaying(nullptr));
  cImageUtl::SetSortingOrder(nullptr, 3);
}

}  // namespace
