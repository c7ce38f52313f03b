/*
 * Checks the conversion of the stamina, experience and ranch modules against a client clock set to
 * a fixed time. Server times are written as offsets from that time, so the expected results can be
 * worked out by hand. The main edge cases are a missing time and the exact end of the ranch term.
 */
#include "server/records/client/player/PlayerModules.h"

#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"

#include <gtest/gtest.h>

namespace ServerData {
namespace {

constexpr std::int64_t kNow = 1'700'000'000;

class PlayerModulesTest : public ::testing::Test {
 protected:
  // The world member is constructed before SetUp runs, so the clock is set inside a world that
  // already exists.
  void SetUp() override { ClientTime::SetServerTime(kNow); }
  engine::testing::World world_;
};

TEST_F(PlayerModulesTest, StaminaMapsTheModule) {
  StaminaModule stamina(pav::api::StaminaModuleProp{"basic", 40, 100, 999, 1, 300, kNow - 60});
  EXPECT_EQ(stamina.section, "basic");
  EXPECT_EQ(stamina.stamina, 40);
  EXPECT_EQ(stamina.capacity, 100);
  EXPECT_EQ(stamina.max_capacity, 999);
  EXPECT_EQ(stamina.recover_val, 1);
  EXPECT_EQ(stamina.recover_interval_sec, 300);
  EXPECT_EQ(stamina.lasted_recover_at, ClientTime::FromUnixTimeSeconds(kNow - 60, true));
}

// A fresh account has never recovered stamina nor started its ranch: that is no time, not an error.
TEST_F(PlayerModulesTest, NoTimeFromTheServerIsReadAsNone) {
  // Zero, a negative number and the no-date value must all be read as none.
  for (std::int64_t t : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{253402300799}}) {
    EXPECT_FALSE(StaminaModule(pav::api::StaminaModuleProp{"basic", 1, 2, 3, 1, 60, t}).lasted_recover_at) << t;
    FarmingModule ranch(pav::api::FarmingModuleProp{"basic", 1, 10, 600, t});
    EXPECT_FALSE(ranch.start_time) << t;
    // Without a start there is no term to exceed, so the answer is false, not an error.
    EXPECT_FALSE(ranch.IsOverTerm());
  }
}

TEST_F(PlayerModulesTest, RanchIsOverItsTermFromExactlyTermMinutes) {
  // The start lies 600 times 60, or 36000, seconds back, which is exactly the term and already
  // counts as over.
  FarmingModule over(pav::api::FarmingModuleProp{"basic", 2, 10, 600, kNow - 600 * 60});
  EXPECT_EQ(over.RanchMaxTimeSpan, engine::TimeSpan(10, 0, 0));
  EXPECT_TRUE(over.IsOverTerm());
  // Starting 60 seconds later leaves 599 of the 600 minutes passed, so the term still runs.
  FarmingModule notYet(pav::api::FarmingModuleProp{"basic", 2, 10, 600, kNow - 600 * 60 + 60});
  EXPECT_FALSE(notYet.IsOverTerm());
  EXPECT_EQ(notYet.tier, 2);
  EXPECT_EQ(notYet.interval_min, 10);
}

TEST_F(PlayerModulesTest, ExpCloneIsADistinctEqualCopy) {
  ExpModule exp(pav::api::ExperienceModuleProp{"basic", 1200, 8, 150});
  ExpModule copy = exp.Clone();
  // Clone returns by value, so changing the copy cannot alter the original.
  EXPECT_NE(&copy, &exp);
  EXPECT_EQ(copy.exp, 1200);
  EXPECT_EQ(copy.level, 8);
  EXPECT_EQ(copy.level_cap, 150);
  EXPECT_EQ(copy.section, "basic");
}

}  // namespace
}  // namespace ServerData
