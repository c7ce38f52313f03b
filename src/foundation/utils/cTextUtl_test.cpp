/*
 * Checks number labels at their edges: the three forms of zero, the smallest 64-bit value and
 * buffers too short for the number.
 */
#include "foundation/utils/cTextUtl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/Text.h"

namespace {

TEST(cTextUtlTest, SignedNumbersAndZeroSigns) {
  struct Case {
    std::int64_t number;
    int zeroSign;
    const char* shown;
  };
  // The last case shows that zeroSign has no effect on a number other than 0.
  const Case cases[] = {{0, -1, "-0"}, {0, 1, "+0"}, {0, 0, "0"}, {7, 0, "+7"}, {-7, 0, "-7"}, {120, -1, "+120"}};
  for (const Case& c : cases) {
    engine::Text text;
    cTextUtl::SetSignedNumberText(text, c.number, c.zeroSign);
    EXPECT_EQ(text.text(), c.shown) << c.number << " / " << c.zeroSign;
  }
}

TEST(cTextUtlTest, SmallestValueKeepsAllDigits) {
  engine::Text text;
  cTextUtl::SetText(text, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(text.text(), "-9223372036854775808");
  // The same thread's buffer still holds the longer number; its leftovers must not show.
  cTextUtl::SetText(text, 0);
  EXPECT_EQ(text.text(), "0");
  cTextUtl::SetText(text, 4502);
  EXPECT_EQ(text.text(), "4502");
}

TEST(cTextUtlTest, ShortBufferKeepsLeastSignificantDigits) {
  std::array<char, 1> one{};
  EXPECT_EQ(cTextUtl::WriteToCharArray(12, one, false), 1);
  EXPECT_EQ(one[0], '2');
  std::array<char, 2> two{};
  // 5 and 4 fill both places before the sign's turn comes.
  EXPECT_EQ(cTextUtl::WriteToCharArray(-45, two, false), 2);
  EXPECT_EQ(std::string(two.data(), 2), "45") << "the sign is lost before any digit";
}

}  // namespace
