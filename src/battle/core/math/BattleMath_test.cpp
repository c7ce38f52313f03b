/*
 * Checks the float and percent conversions at their edges, on both signs and past the range of an
 * int.
 */
#include "battle/core/math/BattleMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

TEST(BattleMathTest, FloatToIntTruncatesTowardZeroAndSaturates) {
  struct Case {
    float value;
    int expected;
  };
  // 2147483520 is the largest float below 2^31 and must convert exactly; the next float up already
  // saturates.
  for (const Case c :
       {Case{2.9f, 2}, Case{-2.9f, -2}, Case{0.f, 0}, Case{2147483520.f, 2147483520}, Case{2147483648.f, INT_MAX},
        Case{3e9f, INT_MAX}, Case{-2147483648.f, INT_MIN}, Case{-3e9f, INT_MIN},
        Case{std::numeric_limits<float>::infinity(), INT_MAX}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    EXPECT_EQ(BattleTruncToInt(c.value), c.expected) << c.value;
  }
}

TEST(BattleMathTest, PercentOfComputesWideAndSaturates) {
  EXPECT_EQ(BattlePercentOf(200, 50), 100);
  // -350 / 100 is -3.5, cut to -3 and not rounded down to -4.
  EXPECT_EQ(BattlePercentOf(-7, 50), -3);
  EXPECT_EQ(BattlePercentOf(INT_MAX, 200), INT_MAX);
  EXPECT_EQ(BattlePercentOf(INT_MIN, 200), INT_MIN);
}

}  // namespace
