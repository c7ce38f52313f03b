/*
 * Checks that a collider gets its input trigger only when the tap maker was installed before the
 * collider was made, and that this trigger takes two pointers but not a third.
 */
#include "battle/scene/input/TouchColliderTap.h"

#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/World.h"
#include "engine/ui/PointerEventData.h"
#include "ui/input/InputTrigger.h"

namespace {

TEST(TouchColliderTapTest, TheInstalledInputPutsATwoPointerTriggerOnEachNewCollider) {
  engine::testing::World world;
  auto parent = engine::GameObject::Create("PlayerManager_2");
  // Made while no maker is set, so it must have no trigger, even after Install runs.
  auto before = GameTouchCollider::Create<engine::BoxCollider2D>(parent->transform());
  EXPECT_EQ(TouchColliderTap::TriggerOf(*before), nullptr);

  TouchColliderTap::Install();
  auto touch = GameTouchCollider::Create<engine::BoxCollider2D>(parent->transform());
  // The maker outlives this test's objects, so it is taken away again once the one collider that
  // needs it exists.
  GameTouchCollider::SetTapMaker(nullptr);
  ASSERT_TRUE(touch->IsTappable());
  const engine::Ref<InputTrigger> trigger = TouchColliderTap::TriggerOf(*touch);
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->gameObject(), touch->gameObject());
  EXPECT_EQ(TouchColliderTap::TriggerOf(*before), nullptr) << "a collider made before keeps no trigger";

  // The second finger still reaches the trigger (a pinch), a third does not.
  int ups = 0;
  trigger->AddFunction(InputTrigger::Type::Up, [&ups] { ++ups; });
  engine::PointerEventData second;
  // Pointer ids count from zero: with a limit of two, id 1 is still accepted and id 2 is ignored,
  // so ups stays at 1.
  second.pointerId = 1;
  trigger->OnPointerUp(second);
  EXPECT_EQ(ups, 1);
  engine::PointerEventData third;
  third.pointerId = 2;
  trigger->OnPointerUp(third);
  EXPECT_EQ(ups, 1);
}

}  // namespace
