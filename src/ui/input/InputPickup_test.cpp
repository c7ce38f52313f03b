/*
 * Checks which record Dropoff removes when one object was picked up twice.
 */
#include "ui/input/InputPickup.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace {

TEST(InputPickupTest, DropoffRemovesOnlyTheFirstRecordOfThatObject) {
  engine::testing::World world;
  auto a = engine::GameObject::Create("A");
  auto b = engine::GameObject::Create("B");
  InputPickup& pickup = *InputPickup::Instance();
  pickup.Pickup(a);
  pickup.Pickup(b);
  pickup.Pickup(a);
  // The list A, B, A loses its first A and becomes B, A.
  pickup.Dropoff(a);
  ASSERT_EQ(pickup.PickupDataList().size(), 2u);
  EXPECT_EQ(pickup.PickupDataList()[0].obj, b);
  EXPECT_EQ(pickup.PickupDataList()[1].obj, a);
  // C was never picked up, so nothing is removed.
  pickup.Dropoff(engine::GameObject::Create("C"));
  EXPECT_EQ(pickup.PickupDataList().size(), 2u);
}

}  // namespace
