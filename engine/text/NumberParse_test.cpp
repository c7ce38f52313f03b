/*
 * Pins down which texts the number parsers accept and the exact values they give, mostly through
 * tables of text and expected optional, where nullopt means refusal. Range limits are tested in
 * pairs, the last value that fits beside the first that does not. NaN and negative zero have
 * separate checks, since equality cannot confirm either.
 */
#include "engine/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {
namespace {

TEST(NumberParse, Int32) {
  struct Row {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // The last rows hold non-ASCII digits and white space, which the byte-wise checks refuse. The
  // literal with hex escapes is split because such an escape would otherwise take in the following
  // "1" as another hex digit.
  const Row rows[] = {
      {"123", 123},
      {" 42 ", 42},
      {"\t-7\r\n", -7},
      {"+5", 5},
      {"0001", 1},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"-", std::nullopt},
      {"1,000", std::nullopt},
      {"12a", std::nullopt},
      {"0x10", std::nullopt},
      {"1.0", std::nullopt},
      {"- 5", std::nullopt},
      {"5-", std::nullopt},
      {"１２", std::nullopt},
      {"\xE3\x80\x80"
       "1",
       std::nullopt},
      {"++1", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(TryParseInt(r.text), r.value) << '"' << r.text << '"';
}

TEST(NumberParse, NulsMayEndTheTextButNotBeforeWhiteSpace) {
  using namespace std::string_view_literals;
  // The text is a string_view because a const char* would end at the first NUL and hide what is
  // being tested.
  struct Row {
    std::string_view text;
    std::optional<std::int32_t> integer;
    std::optional<double> real;
  };
  // Literals are split after \0 where a digit follows, or the digits would join the octal escape.
  // "1.5" with trailing NULs has no integer value because of its point, not its NULs.
  const Row rows[] = {
      {"42\0"sv, 42, 42.0},
      {"42\0\0"sv, 42, 42.0},
      {"42 \0"sv, 42, 42.0},
      {"1.5 \t\0\0"sv, std::nullopt, 1.5},
      {"42\0 "sv, std::nullopt, std::nullopt},
      {"1.5\0\t"sv, std::nullopt, std::nullopt},
      {"42\0 \0"sv, std::nullopt, std::nullopt},
      {"\0"
       "42"sv,
       std::nullopt, std::nullopt},
      {"4\0"
       "2"sv,
       std::nullopt, std::nullopt},
      {"\0"sv, std::nullopt, std::nullopt},
  };
  for (const Row& r : rows) {
    // Names the row for the three checks below; PrintToString shows NULs and control characters as
    // escapes.
    SCOPED_TRACE(testing::PrintToString(std::string(r.text)));
    EXPECT_EQ(TryParseInt(r.text), r.integer);
    // The int32 expectation serves here too, as optionals of different integer types compare by
    // value.
    EXPECT_EQ(TryParseInt64(r.text), r.integer);
    EXPECT_EQ(TryParseDouble(r.text), r.real);
  }
}

TEST(NumberParse, OtherIntegerWidths) {
  EXPECT_EQ(TryParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(TryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(TryParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(TryParseInt64("-9223372036854775809"), std::nullopt);
  EXPECT_EQ(TryParseUInt("4294967295"), 4294967295u);
  EXPECT_EQ(TryParseUInt("4294967296"), std::nullopt);
  // Unsigned types take a minus sign only when the magnitude is zero.
  EXPECT_EQ(TryParseUInt("-0"), 0u);
  EXPECT_EQ(TryParseUInt("-1"), std::nullopt);
  EXPECT_EQ(TryParseUInt64("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
  // The limit check works at the very top of uint64: before the last digit, 1844674407370955161 is
  // allowed for a 5 but exceeds the 1844674407370955160 allowed for a 6.
  EXPECT_EQ(TryParseUInt64("18446744073709551616"), std::nullopt);
}

TEST(NumberParse, Double) {
  struct Row {
    const char* text;
    std::optional<double> value;
  };
  // In the rows with fourteen-digit exponents, accumulation stops at 9999999 while the remaining
  // digits are still consumed, so the text stays valid and ends as infinity or zero.
  const Row rows[] = {
      {"1.5", 1.5},
      {" -0.25 ", -0.25},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"1.5e-5", 1.5e-5},
      {".5", 0.5},
      {"5.", 5.0},
      {"+7", 7.0},
      {"1,234.5", 1234.5},
      {"0.1", 0.1},
      {"1e400", std::numeric_limits<double>::infinity()},
      {"-1e400", -std::numeric_limits<double>::infinity()},
      {"1e-400", 0.0},
      {"1e99999999999999", std::numeric_limits<double>::infinity()},
      {"1e-99999999999999", 0.0},
      {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"Infinity", std::numeric_limits<double>::infinity()},
      {"-infinity", -std::numeric_limits<double>::infinity()},
      {"", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {",5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1 000", std::nullopt},
      {"1.5f", std::nullopt},
      {"1,5.5e", std::nullopt},
  };
  // Equality is exact, with no tolerance, so a result one rounding step away fails.
  for (const Row& r : rows) EXPECT_EQ(TryParseDouble(r.text), r.value) << '"' << r.text << '"';
  EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
  const std::optional<double> negativeZero = TryParseDouble("-0");
  // Stops the test before an empty optional is dereferenced; signbit is needed because -0.0 ==
  // 0.0.
  ASSERT_TRUE(negativeZero);
  EXPECT_TRUE(std::signbit(*negativeZero));
}

// 1e39 and 1e-50 both fit a double, so these rows show that float's own range decides between
// infinity and zero.
TEST(NumberParse, FloatRoundsOnceToFloat) {
  EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
  EXPECT_EQ(TryParseFloat("3.4028235E+38"), std::numeric_limits<float>::max());
  EXPECT_EQ(TryParseFloat("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(TryParseFloat("1e-50"), 0.0f);
  EXPECT_EQ(TryParseFloat("abc"), std::nullopt);
}

}  // namespace
}  // namespace engine::text
