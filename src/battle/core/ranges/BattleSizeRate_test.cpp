#include "battle/core/ranges/BattleSizeRate.h"

#include <gtest/gtest.h>

#include <vector>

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

// The one listener hears each set rate until it is replaced or a reset forgets it.
TEST(BattleSizeRate, TheListenerHearsEachSetRateUntilReplacedOrReset) {
  std::vector<float> heard;
  BattleSizeRate::OnChange([&heard](float rate) { heard.push_back(rate); });
  BattleSizeRate::Set(2.f);
  BattleSizeRate::Set(0.f);
  BattleSizeRate::OnChange(nullptr);
  BattleSizeRate::Set(3.f);
  EXPECT_EQ(heard, (std::vector<float>{2.f, BattleSizeRate::MinRate}));
  BattleSizeRate::OnChange([&heard](float rate) { heard.push_back(rate); });
  engine::ResetAllStatics();
  BattleSizeRate::Set(1.5f);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_FLOAT_EQ(BattleSizeRate::Get(), 1.5f);
  engine::ResetAllStatics();
}

}  // namespace
