/*
 * Checks that a motion reports its end exactly once and cleans up after itself, with and without a
 * timeline. The world is stepped by hand, and references to destroyed objects compare equal to
 * null.
 */
#include "battle/scene/presentation/TimelinePhaseMotion.h"

#include <gtest/gtest.h>

#include "battle/scene/presentation/BattleStartPresentation.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

namespace {

TEST(TimelinePhaseMotionTest, AMotionPlaysOnceTellsItsEndAndTakesItsHolderAlong) {
  engine::testing::World world;
  EXPECT_EQ(TimelinePhaseMotion::Create(nullptr), nullptr);
  // The holder must bear this name, or Play would leave it standing.
  auto holder = engine::GameObject::Create(BattleStartPresentation::PhaseActionName);
  auto instance = engine::GameObject::Create("Btl_Phase_Win", holder->transform());
  std::string error;
  instance->AddComponent<engine::PlayableDirector>()->SetPlayableAsset(
      engine::TimelineAsset::Parse(R"({"name": "win", "duration": 1.0, "tracks": []})", &error));
  const auto motion = TimelinePhaseMotion::Create(instance);
  ASSERT_NE(motion, nullptr);
  motion->SetScale(0.5f);
  EXPECT_FLOAT_EQ(instance->transform()->localScale().y, 0.5f);
  int ends = 0;
  motion->Play([&] { ++ends; });
  // Twenty steps stop short of the one second timeline and fifteen more pass its end.
  world.Step(20);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(motion->DrawObject()->IsPlaying());
  world.Step(15);
  EXPECT_EQ(ends, 1);
  // One further step lets the removal take effect; the end count must stay at 1.
  world.Step();
  EXPECT_EQ(instance, nullptr);
  EXPECT_EQ(holder, nullptr);
  EXPECT_EQ(ends, 1);
}

// With no director there is nothing to play, yet the end must still be told, or the phase would
// wait on it.
TEST(TimelinePhaseMotionTest, AMotionWithoutTimelineEndsOnItsFirstStep) {
  engine::testing::World world;
  auto instance = engine::GameObject::Create("Btl_Phase_Lose");
  const auto motion = TimelinePhaseMotion::Create(instance);
  int ends = 0;
  motion->Play([&] { ++ends; });
  world.Step(2);
  EXPECT_EQ(ends, 1) << "the phase goes on";
  EXPECT_EQ(instance, nullptr);
}

}  // namespace
