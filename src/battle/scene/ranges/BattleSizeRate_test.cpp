#include "battle/scene/ranges/BattleSizeRate.h"

#include <gtest/gtest.h>

#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "engine/core/StaticReset.h"

namespace {

// The camera's size manager sets the battle's rate; the rules read it from the battle, which
// keeps it above its floor and forgets it with the rest of a battle's statics.
TEST(BattleSizeRate, TheCameraSetsTheBattlesRateWhichKeepsItsFloorAndResets) {
  BattleSizeChangeManager::SetSizeRate(1.5f);
  EXPECT_FLOAT_EQ(BattleSizeRate::Get(), 1.5f);
  EXPECT_FLOAT_EQ(BattleSizeChangeManager::mSizeRate(), 1.5f);
  BattleSizeRate::Set(0.f);
  EXPECT_FLOAT_EQ(BattleSizeRate::Get(), BattleSizeRate::MinRate);
  engine::ResetAllStatics();
  EXPECT_FLOAT_EQ(BattleSizeRate::Get(), 1.f);
}

}  // namespace
