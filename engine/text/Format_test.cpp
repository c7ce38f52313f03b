/*
 * Pins the exact text that composite formatting gives for several kinds of argument and numeric
 * format, and which patterns it refuses. A parameterised test runs a table of single-argument
 * cases through FormatArgs; the plain tests cover several arguments, lists built at run time,
 * types that supply their own text, and failures. The malformed patterns go through both entry
 * points, since TryFormat gives no value where Format throws FormatError.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine::text {
namespace {

struct Case {
  const char* pattern;
  // Built by implicit conversion from the value in the table, so the value's C++ type picks the
  // kind and the width: 255 is an int, std::int64_t{-1} is 64 bits wide.
  FormatArg arg;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it the struct would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.pattern << " -> " << c.expected; }

class CompositeFormat : public ::testing::TestWithParam<Case> {};

TEST_P(CompositeFormat, WritesAsTheInvariantCulture) {
  const Case& c = GetParam();
  const FormatArg args[] = {c.arg};
  EXPECT_EQ(FormatArgs(c.pattern, args), c.expected) << c.pattern;
}

constexpr auto kInt64Max = std::numeric_limits<std::int64_t>::max();
// The size of the minimum, 9223372036854775808, does not fit in a signed 64-bit integer and has to
// be carried as unsigned.
constexpr auto kInt64Min = std::numeric_limits<std::int64_t>::min();

// Rounding depends on the format. F2 starts from the exact binary value of 1.005, which lies just
// below it, and gives 1.00; 0.## starts from fifteen significant digits, 1.00500000000000, and
// gives 1.01. P0 of 12.345 rounds to 12.35 and then scales to 1,235 %. In sections, 0.4 under
// "+#;-#;0" rounds to zero and so takes the third one. In "{{{0}}}" the first two braces are one
// literal, the third opens the item, the first closing brace ends it and the other two are a
// literal.
INSTANTIATE_TEST_SUITE_P(
    Items, CompositeFormat,
    ::testing::Values(
        Case{"{0}", 5, "5"}, Case{"{0}", -5, "-5"}, Case{"x{0}", std::int64_t{kInt64Max}, "x9223372036854775807"},
        Case{"{0}", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"}, Case{"{0}", 1.5, "1.5"},
        Case{"{0}", 0.1f, "0.1"}, Case{"{0}", true, "True"}, Case{"{0}", false, "False"},
        Case{"{0}", "テキスト", "テキスト"}, Case{"[{0}]", std::string(), "[]"},
        // alignment, counted in UTF-16 units: a character outside the BMP takes two
        Case{"[{0,5}]", 42, "[   42]"}, Case{"[{0,-5}]", 42, "[42   ]"}, Case{"[{0,3}]", 12345, "[12345]"},
        Case{"[{0,4}]", "あい", "[  あい]"}, Case{"[{0,4}]", "\U0001F600", "[  \U0001F600]"},
        Case{"[{0,-3}]", "\U0001F600", "[\U0001F600 ]"}, Case{"[{0,2}]", "\U0001F600", "[\U0001F600]"},
        Case{"[{0, 5}]", 7, "[    7]"}, Case{"[{0 ,-3:D2}]", 7, "[07 ]"}, Case{"[{0 }]", 7, "[7]"},
        // D
        Case{"{0:D2}", 5, "05"}, Case{"{0:D2}", 0, "00"}, Case{"{0:D2}", -5, "-05"}, Case{"{0:D2}", 123, "123"},
        Case{"{0:D5}", 42, "00042"}, Case{"{0:D5}", std::int64_t{kInt64Min}, "-9223372036854775808"},
        Case{"{0:D3}", 7, "007"}, Case{"{0:D}", -12, "-12"},
        // N
        Case{"{0:N0}", 1234567, "1,234,567"}, Case{"{0:N0}", -1234567, "-1,234,567"}, Case{"{0:N0}", 0, "0"},
        Case{"{0:N0}", 999, "999"}, Case{"{0:N0}", 1234.56, "1,235"},
        Case{"{0:N0}", std::int64_t{kInt64Max}, "9,223,372,036,854,775,807"},
        Case{"{0:N0}", std::int64_t{kInt64Min}, "-9,223,372,036,854,775,808"}, Case{"{0:N2}", 1234.5, "1,234.50"},
        Case{"{0:N2}", 1234, "1,234.00"}, Case{"{0:N2}", -0.5, "-0.50"}, Case{"{0:N}", 1234567.891, "1,234,567.89"},
        Case{"{0:N2}", 0.004, "0.00"},
        // custom grouping
        Case{"{0:#,0}", 1234567, "1,234,567"}, Case{"{0:#,0}", 0, "0"}, Case{"{0:#,0}", -1234, "-1,234"},
        Case{"{0:#,0}", 999, "999"}, Case{"{0:#,0}", std::int64_t{kInt64Max}, "9,223,372,036,854,775,807"},
        Case{"{0:#,0}", 1234.5, "1,235"}, Case{"{0:#,##0}", 1234, "1,234"}, Case{"{0:#,##0}", 5, "5"},
        Case{"{0:#,##0}", 0, "0"}, Case{"{0:#,##0}", -1000000, "-1,000,000"},
        // custom decimals: fifteen significant digits, then half away from zero
        Case{"{0:0.0}", 1.25, "1.3"}, Case{"{0:0.0}", -1.25, "-1.3"}, Case{"{0:0.0}", 2.0, "2.0"}, Case{"{0:0.0}", 0, "0.0"},
        Case{"{0:0.0}", 0.05, "0.1"}, Case{"{0:0.0}", 7, "7.0"}, Case{"{0:0.##}", 1.005, "1.01"},
        Case{"{0:0.##}", 1.5, "1.5"}, Case{"{0:0.##}", 2, "2"}, Case{"{0:0.##}", 0.001, "0"},
        Case{"{0:0.##}", 3.14159, "3.14"}, Case{"{0:0.##}", 123456.789, "123456.79"},
        // F: the exact binary value, correctly rounded
        Case{"{0:F2}", 3.14159, "3.14"}, Case{"{0:F2}", -3.14159, "-3.14"}, Case{"{0:F2}", 0.0, "0.00"},
        Case{"{0:F2}", 5, "5.00"}, Case{"{0:F2}", -5, "-5.00"}, Case{"{0:F2}", 1.005, "1.00"},
        Case{"{0:F2}", 1e6, "1000000.00"}, Case{"{0:F2}", 1.5f, "1.50"}, Case{"{0:F}", 2.0, "2.00"},
        Case{"{0:F8}", 0.1f, "0.10000000"}, Case{"{0:F8}", -12.5f, "-12.50000000"}, Case{"{0:F0}", 2.6, "3"},
        Case{"{0:F0}", -2.6, "-3"}, Case{"{0:F0}", 0.4, "0"}, Case{"{0:F0}", 12, "12"},
        // P: invariant pattern "n %"
        Case{"{0:P0}", 0.5, "50 %"}, Case{"{0:P0}", 0.123, "12 %"}, Case{"{0:P0}", -0.25, "-25 %"},
        Case{"{0:P0}", 1, "100 %"}, Case{"{0:P2}", 0.12345, "12.35 %"}, Case{"{0:P0}", 12.345, "1,235 %"},
        // X, two's complement of the argument's own width
        Case{"{0:X}", 255, "FF"}, Case{"{0:X}", 0, "0"}, Case{"{0:X}", -1, "FFFFFFFF"},
        Case{"{0:X}", std::int64_t{-1}, "FFFFFFFFFFFFFFFF"}, Case{"{0:x8}", 255, "000000ff"},
        Case{"{0:X2}", std::uint8_t{10}, "0A"}, Case{"{0:X}", std::int16_t{-2}, "FFFE"},
        // E
        Case{"{0:E2}", 12345.678, "1.23E+004"}, Case{"{0:E2}", -0.000123, "-1.23E-004"}, Case{"{0:E2}", 0.0, "0.00E+000"},
        Case{"{0:E2}", 12345, "1.23E+004"}, Case{"{0:e3}", 1, "1.000e+000"}, Case{"{0:E}", 1.5, "1.500000E+000"},
        Case{"{0:E0}", 26000.0, "3E+004"},
        // G
        Case{"{0:G}", 1.5, "1.5"}, Case{"{0:G}", 1e20, "1E+20"}, Case{"{0:G}", 123, "123"}, Case{"{0:G}", 0.00001, "1E-05"},
        Case{"{0:G3}", 1234.5, "1.23E+03"}, Case{"{0:G3}", 0.000012345, "1.23E-05"}, Case{"{0:G2}", 12345, "1.2E+04"},
        Case{"{0:G5}", 123, "123"}, Case{"{0:g}", 1e20, "1e+20"}, Case{"{0:R}", 0.1, "0.1"},
        // zero-padded custom
        Case{"{0:00}", 5, "05"}, Case{"{0:00}", 123, "123"}, Case{"{0:00}", -5, "-05"}, Case{"{0:00}", 5.5, "06"},
        Case{"{0:000}", 0, "000"},
        // sections
        Case{"{0:+#;-#;0}", 5, "+5"}, Case{"{0:+#;-#;0}", -5, "-5"}, Case{"{0:+#;-#;0}", 0, "0"},
        Case{"{0:+#;-#;0}", 0.4, "0"}, Case{"{0:+#;-#;0}", 2.5, "+3"}, Case{"{0:#;(#)}", -12, "(12)"},
        Case{"{0:#;;zero}", 0, "zero"},
        // custom literals, percent, scaling, exponent
        Case{"{0:0'%'}", 5, "5%"}, Case{"{0:0%}", 0.25, "25%"}, Case{"{0:#,0,}", 1234567, "1,235"},
        Case{"{0:0\\#}", 3, "3#"}, Case{"{0:#.##E+00}", 12345.0, "1.23E+04"}, Case{"{0:Lv 0}", 12, "Lv 12"},
        Case{"{0:Lv.0}", 12, "Lv12.0"}, Case{"{0:0人}", 3, "3人"},
        // texts and booleans ignore the format
        Case{"{0:D2}", "x", "x"}, Case{"{0:N0}", true, "True"},
        // escapes
        Case{"{{0}}", 5, "{0}"}, Case{"{{{0}}}", 5, "{5}"}, Case{"a}}b{{", 5, "a}b{"}));

TEST(Format, UsesEveryArgumentByIndex) {
  EXPECT_EQ(Format("{1}/{0}/{1}", 1, "b"), "b/1/b");
  EXPECT_EQ(Format("ダウンロード中({0}/{1})", 3, 10), "ダウンロード中(3/10)");
  // 123 / 100 is 1 and 123 % 100 is 23, which D2 leaves as it is because it already has two
  // digits.
  EXPECT_EQ(Format("Thumbnail_{0}/Thumbnail_{1:D2}.prefab", 123 / 100, 123 % 100), "Thumbnail_1/Thumbnail_23.prefab");
  EXPECT_EQ(Format("{0}{1}{2}{3}{4}{5}{6}{7}{8}", 0, 1, 2, 3, 4, 5, 6, 7, 8), "012345678");
  EXPECT_EQ(Format("{0:D2}:{1:00}:{2:D3}", 9, 5, 1), "09:05:001");
  EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, TakesArgumentListsBuiltAtRunTime) {
  std::vector<FormatArg> args;
  args.emplace_back(std::int64_t{1234567});
  args.emplace_back("x");
  EXPECT_EQ(FormatArgs("{0:#,0} {1}", args), "1,234,567 x");
  // An empty list puts index 0 out of range.
  EXPECT_EQ(TryFormatArgs("{0}", {}), std::nullopt);
}

struct Stamp {
  int value;
  std::string ToString(std::string_view format) const {
    // FormatArg::Write catches this FormatError and turns it into a refusal, which is why
    // "{0:bad}" ends as no value below.
    if (format == "bad") throw FormatError("bad");
    return "stamp" + std::to_string(value) + "[" + std::string(format) + "]";
  }
};
// Has no ToString that takes a format, so the item format is dropped, while the alignment still
// applies: "plain" has 5 units and width 7 adds two spaces.
struct Plain {
  std::string ToString() const { return "plain"; }
};

TEST(Format, TakesTypesWithTheirOwnText) {
  EXPECT_EQ(Format("{0:yyyy/MM/dd HH:mm}", Stamp{3}), "stamp3[yyyy/MM/dd HH:mm]");
  EXPECT_EQ(Format("{0,7}", Plain{}), "  plain");
  EXPECT_EQ(Format("{0:D2}", Plain{}), "plain");
  EXPECT_EQ(TryFormat("{0:bad}", Stamp{1}), std::nullopt);
}

TEST(Format, ReportsFailuresInsteadOfGuessing) {
  // Each pattern fails with one argument. In "{0}}" the item is complete and the last brace is
  // stray; in "{{0}" the first two are a literal, so the closing one is stray. "{0:X}{1}" shows
  // that a valid first item does not yield a partial result.
  const char* bad[] = {"{",         "}",         "{0",          "{0}}",  "a{b}",     "{ 0}",  "{-1}",
                       "{1}",       "{0,}",      "{0,-}",       "{0,a}", "{0:D2",    "{0:{}", "{0:Q}",
                       "{0:D1000}", "{1000000}", "{0,1000000}", "{0 x}", "{0:X}{1}", "{{0}"};
  for (const char* pattern : bad) {
    EXPECT_EQ(TryFormat(pattern, 5), std::nullopt) << pattern;
    EXPECT_THROW(Format(pattern, 5), FormatError) << pattern;
  }
  // Formats a value's type does not take.
  EXPECT_EQ(TryFormat("{0:X}", 1.5), std::nullopt);
  EXPECT_EQ(TryFormat("{0:D2}", 1.5), std::nullopt);
  // R belongs to floating-point values; an integer refuses it.
  EXPECT_EQ(TryFormat("{0:R}", 15), std::nullopt);
}

TEST(Format, FallbackToRawTextIsTheCallersChoice) {
  const std::string raw = "{0} and {1}";
  // With one argument {1} has nothing to show, so the whole call gives no value and value_or
  // supplies the raw text, with {0} not filled in either.
  EXPECT_EQ(TryFormat(raw, "one").value_or(raw), raw);
  EXPECT_EQ(TryFormat(raw, "one", "two").value_or(raw), "one and two");
}

}  // namespace
}  // namespace engine::text
