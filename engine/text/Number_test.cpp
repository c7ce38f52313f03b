#include "engine/text/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/FormatError.h"

namespace engine::text {
namespace {

TEST(NumberText, DoubleDefaultIsTheShortestRoundTripText) {
  struct Row {
    double value;
    const char* text;
  };
  const Row rows[] = {
      {1.5, "1.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3.0, "0.3333333333333333"},
      {100.0, "100"},
      {-60.0, "-60"},
      {0.0, "0"},
      {-0.0, "-0"},
      {1e20, "1E+20"},
      {1.5e-5, "1.5E-05"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {9007199254740992.0, "9007199254740992"},
      // Fixed notation up to seventeen integer digits, exponent form beyond.
      {1e15, "1000000000000000"},
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
      {123456789012345680.0, "1.2345678901234568E+17"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const Row& r : rows) EXPECT_EQ(ToText(r.value), r.text) << r.text;
}

TEST(NumberText, FloatDefaultIsTheShortestFloatText) {
  struct Row {
    float value;
    const char* text;
  };
  const Row rows[] = {
      {0.1f, "0.1"},
      {1.5f, "1.5"},
      {3.14159f, "3.14159"},
      {1.0f / 3.0f, "0.33333334"},
      {16777216.0f, "16777216"},
      {1e8f, "100000000"},
      {1e9f, "1E+09"},
      {1e-5f, "1E-05"},
      {-0.0f, "-0"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const Row& r : rows) EXPECT_EQ(ToText(r.value), r.text) << r.text;
}

TEST(NumberText, IntegersOfEveryWidth) {
  EXPECT_EQ(ToText(0), "0");
  EXPECT_EQ(ToText(std::numeric_limits<int>::min()), "-2147483648");
  EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(ToText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(ToText(std::uint32_t{4000000000u}, "N0"), "4,000,000,000");
  EXPECT_EQ(ToText(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min(), "#,0"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min(), "E3"), "-9.223E+018");
}

TEST(NumberText, MidpointRules) {
  // Custom formats start from fifteen (double) or seven (float) significant digits and round
  // half away from zero.
  EXPECT_EQ(ToText(2.5, "0"), "3");
  EXPECT_EQ(ToText(-2.5, "0"), "-3");
  EXPECT_EQ(ToText(0.125, "0.00"), "0.13");
  EXPECT_EQ(ToText(1.005, "0.00"), "1.01");
  EXPECT_EQ(ToText(2.5f, "0"), "3");
  // Standard formats write the exact binary value correctly rounded: an exact tie goes to the
  // even digit, and 1.005 (stored just below) rounds down.
  EXPECT_EQ(ToText(2.5, "F0"), "2");
  EXPECT_EQ(ToText(3.5, "F0"), "4");
  EXPECT_EQ(ToText(0.125, "F2"), "0.12");
  EXPECT_EQ(ToText(1.005, "F2"), "1.00");
  EXPECT_EQ(ToText(1.0051, "F2"), "1.01");
  // Integers have no binary error: half away from zero.
  EXPECT_EQ(ToText(125, "G2"), "1.3E+02");
  EXPECT_EQ(ToText(-125, "E1"), "-1.3E+002");
  EXPECT_EQ(ToText(999999, "E2"), "1.00E+006");
}

TEST(NumberText, NegativeValuesThatRoundToZeroKeepTheirSign) {
  EXPECT_EQ(ToText(-0.001, "F2"), "-0.00");
  EXPECT_EQ(ToText(-0.0, "F1"), "-0.0");
  EXPECT_EQ(ToText(-0.001, "0.00"), "-0.00");
  // Integers have no negative zero.
  EXPECT_EQ(ToText(0, "F2"), "0.00");
}

TEST(NumberText, BadFormatsAreReported) {
  EXPECT_EQ(TryToText(1.5, "X"), std::nullopt);
  EXPECT_EQ(TryToText(1, "Z"), std::nullopt);
  EXPECT_EQ(TryToText(1, "F1000"), std::nullopt);
  EXPECT_THROW(ToText(1.5, "D2"), FormatError);
  // Non-finite values take any format, as the platform does.
  EXPECT_EQ(TryToText(std::nan(""), "X"), "NaN");
  EXPECT_EQ(ToText(1.5, "F999").size(), 1001u);
}

}  // namespace
}  // namespace engine::text
