/*
 * Checks the date-change rule with pairs of stamped and current game times around the five o'clock
 * boundary.
 */
#include <gtest/gtest.h>

#include "boot/WindowStateController.h"
#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;

TEST(DateChangeRuleTest, GameDaysBeginAtFive) {
  struct Case {
    DateTime stamped;
    DateTime now;
    bool holds;
  };
  // The first pair is one minute apart yet crosses five o'clock, so a new game day holds. The
  // second spans almost 24 hours over midnight but ends at 4:59, still the same game day.
  const Case cases[] = {
      {DateTime(2024, 5, 10, 4, 59, 0), DateTime(2024, 5, 10, 5, 0, 0), true},
      {DateTime(2024, 5, 10, 5, 0, 0), DateTime(2024, 5, 11, 4, 59, 0), false},
      {DateTime(2024, 5, 10, 5, 0, 0), DateTime(2024, 5, 11, 5, 0, 0), true},
      {DateTime(2024, 5, 10, 12, 0, 0), DateTime(2024, 5, 10, 23, 0, 0), false},
  };
  for (const Case& c : cases) {
    // A new world for each case, since the first expectation needs a state without a timestamp.
    engine::testing::World world;
    EXPECT_TRUE(WindowStateController::ShouldExecuteDateChangeProcess()) << "no timestamp yet";
    masterdata_test::SetGameNow(c.stamped);
    ClientTime::UpdateTimestampByNow(WindowStateController::LoginBonusTimestampKey);
    masterdata_test::SetGameNow(c.now);
    EXPECT_EQ(WindowStateController::ShouldExecuteDateChangeProcess(), c.holds)
        << c.stamped.ToString() << " -> " << c.now.ToString();
  }
}

}  // namespace
