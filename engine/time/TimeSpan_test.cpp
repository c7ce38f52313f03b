/*
 * Checks durations through their public interface: components, factories, totals, arithmetic and
 * formatting. Most expectations sit at an edge, such as MinValue, MaxValue, a rounding half or a
 * pattern that is one character long. Tables drive the component and format tests, and each row
 * carries enough context in its failure message to be found.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// Arguments are summed before being split again, so they need not be in range or share a sign. 25
// h, 61 min and 61 s come back as 1 d 2 h 2 min 1 s, and -1 min plus 30 s as -30 s. The extremes
// differ by one tick in magnitude, which milliseconds do not show.
TEST(TimeSpan, ComponentsCarryTheSign) {
  struct Case {
    TimeSpan span;
    int days, hours, minutes, seconds, ms;
  };
  const Case cases[] = {
      {TimeSpan::Zero, 0, 0, 0, 0, 0},
      {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
      {TimeSpan(-1, -2, -3, -4, -5), -1, -2, -3, -4, -5},
      {TimeSpan(25, 61, 61), 1, 2, 2, 1, 0},
      {TimeSpan(0, -1, 30), 0, 0, 0, -30, 0},
      {TimeSpan::MaxValue, 10675199, 2, 48, 5, 477},
      {TimeSpan::MinValue, -10675199, -2, -48, -5, -477},
  };
  for (const auto& c : cases) {
    // Adds the tick count to a failure, since the expectations below are the same for every row.
    SCOPED_TRACE(c.span.Ticks());
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
    EXPECT_EQ(c.span.Milliseconds(), c.ms);
  }
  // 93784 whole seconds plus 5 ms, at ten million ticks per second.
  EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).Ticks(), 937840050000);
}

TEST(TimeSpan, FactoriesRoundToMilliseconds) {
  EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
  EXPECT_EQ(TimeSpan::FromHours(-0.25), TimeSpan(0, -15, 0));
  EXPECT_EQ(TimeSpan::FromMinutes(90), TimeSpan(1, 30, 0));
  EXPECT_EQ(TimeSpan::FromSeconds(1.0004), TimeSpan::FromMilliseconds(1000));
  EXPECT_EQ(TimeSpan::FromSeconds(1.0006), TimeSpan::FromMilliseconds(1001));
  // Exactly half a millisecond moves away from zero on either side, while 0.4999 stays at 0.
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 10000);
  EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -10000);
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.4999).Ticks(), 0);
  EXPECT_EQ(TimeSpan::FromTicks(7).Ticks(), 7);
  // The highest whole millisecond count the factory accepts: one more, with the rounding half
  // added, passes the limit and throws as the next line expects.
  EXPECT_EQ(TimeSpan::FromMilliseconds(922337203685476.0).Ticks(), 9223372036854760000);
  EXPECT_THROW(TimeSpan::FromMilliseconds(922337203685477.0), std::overflow_error);

  EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
  EXPECT_THROW(TimeSpan::FromDays(-1e300), std::overflow_error);
  EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
  EXPECT_THROW(TimeSpan::FromMinutes(std::nan("")), std::invalid_argument);
  // These sums fit in 64 bits as milliseconds or seconds but not once scaled to ticks, so they
  // prove that the check happens before the multiplication.
  EXPECT_THROW(TimeSpan(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX), std::overflow_error);
  EXPECT_THROW(TimeSpan(INT_MAX, INT_MAX, INT_MAX), std::overflow_error);
  // Well past what an int could hold in seconds (3.6e11), yet inside the tick range.
  EXPECT_EQ(TimeSpan(100000000, 0, 0).Ticks(), 100000000 * TimeSpan::TicksPerHour);
}

TEST(TimeSpan, Totals) {
  const TimeSpan s = TimeSpan::FromHours(36);
  EXPECT_DOUBLE_EQ(s.TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(s.TotalHours(), 36.0);
  EXPECT_DOUBLE_EQ(s.TotalMinutes(), 2160.0);
  EXPECT_DOUBLE_EQ(s.TotalSeconds(), 129600.0);
  EXPECT_DOUBLE_EQ(s.TotalMilliseconds(), 129600000.0);
  // Totals keep the fraction that the integer components drop: -5000 ticks are half a millisecond.
  EXPECT_DOUBLE_EQ(TimeSpan(-5000).TotalMilliseconds(), -0.5);
  EXPECT_LT(TimeSpan::FromDays(6.99).TotalDays(), 7.0);
}

TEST(TimeSpan, ArithmeticAndComparison) {
  const TimeSpan a(1, 0, 0);
  const TimeSpan b(0, 30, 0);
  EXPECT_EQ(a + b, TimeSpan(1, 30, 0));
  EXPECT_EQ(a - b, b);
  EXPECT_EQ(b - a, -b);
  EXPECT_EQ((-a).Duration(), a);
  EXPECT_EQ(a.Negate(), TimeSpan(-1, 0, 0));
  TimeSpan c = a;
  c += b;
  c -= a;
  EXPECT_EQ(c, b);
  EXPECT_LT(b, a);
  EXPECT_GT(a, -a);
  EXPECT_LE(TimeSpan::MinValue, TimeSpan::Zero);
  EXPECT_GE(TimeSpan::MaxValue, a);
  EXPECT_EQ(TimeSpan(), TimeSpan::Zero);
}

// Covers both the throwing and the optional forms. Zero minus MinValue misses the range by a
// single tick, while MaxValue plus MinValue is a valid -1.
TEST(TimeSpan, OverflowIsReportedNotWrapped) {
  EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue + TimeSpan::MinValue, std::overflow_error);
  EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
  EXPECT_FALSE(TimeSpan::MaxValue.TryAdd(TimeSpan(1)).has_value());
  EXPECT_FALSE(TimeSpan::Zero.TrySubtract(TimeSpan::MinValue).has_value());
  EXPECT_EQ(TimeSpan::MaxValue.TryAdd(TimeSpan::MinValue), TimeSpan(-1));
  // The largest value can be negated because the range reaches one tick further below zero than
  // above it.
  EXPECT_EQ(-TimeSpan::MaxValue, TimeSpan(INT64_MIN + 1));
}

struct FormatCase {
  TimeSpan span;
  const char* format;
  const char* expected;
};

// The rows use both a span with every component set and one without days or fraction, because "c"
// and "g" omit those parts when zero and "G" does not. "ss\\.FFF" on four whole seconds leaves
// "04.", since the escaped dot is a literal and stays when the fraction vanishes.
TEST(TimeSpan, Formats) {
  const TimeSpan full(1, 2, 3, 4, 5);
  const FormatCase cases[] = {
      // Constant form, also the default ToString.
      {TimeSpan::Zero, "c", "00:00:00"},
      {full, "c", "1.02:03:04.0050000"},
      {-full, "c", "-1.02:03:04.0050000"},
      {TimeSpan(0, 5, 6, 7), "", "05:06:07"},
      {TimeSpan(-1), "t", "-00:00:00.0000001"},
      {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
      // General forms.
      {full, "g", "1:2:03:04.005"},
      {TimeSpan(0, 5, 6, 7), "g", "5:06:07"},
      {-TimeSpan(0, 5, 6, 7), "g", "-5:06:07"},
      {TimeSpan(0, 5, 6, 7), "G", "0:05:06:07.0000000"},
      {-full, "G", "-1:02:03:04.0050000"},
      // Custom patterns: no sign, magnitudes only.
      {full, "hh\\:mm\\:ss", "02:03:04"},
      {-full, "hh\\:mm\\:ss", "02:03:04"},
      {full, "mm\\:ss", "03:04"},
      {full, "d\\.hh\\:mm", "1.02:03"},
      {full, "dd", "01"},
      {full, "dddddddd", "00000001"},
      {TimeSpan::MaxValue, "%d", "10675199"},
      {full, "%h", "2"},
      {full, "%m", "3"},
      {full, "'T-'hh", "T-02"},
      {full, "\"[\"h\"]\"", "[2]"},
      {full, "fff", "005"},
      {full, "fffffff", "0050000"},
      {full, "FFFFFFF", "005"},
      {TimeSpan(0, 0, 4), "ss\\.FFF", "04."},
      {full, "ss\\.FFF", "04.005"},
      {full, "h'時間'mm'分'", "2時間03分"},
      {full, "hh\\時mm\\分", "02時03分"},
      {-full, "\\-hh\\:mm", "-02:03"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format << " " << c.span.Ticks();
  }
  EXPECT_EQ(full.ToString(), "1.02:03:04.0050000");
}

TEST(TimeSpan, InvalidFormatsAreReported) {
  const TimeSpan s(1, 2, 3, 4, 5);
  // Covers lone characters that name no standard format, runs that are too long, an escape or
  // quote left open, a "%" without a usable specifier, and literals neither escaped nor quoted.
  // The last entry is one character but several bytes, so it must be treated like a lone letter.
  for (const char* f : {"h", "x", "hh:mm", "hhh", "mmm", "sss", "ddddddddd", "ffffffff", "FFFFFFFF", "\\", "'abc", "%", "%%",
                        "hh mm", "hh時", "時"}) {
    EXPECT_FALSE(s.TryFormat(f).has_value()) << f;
    EXPECT_THROW(s.ToString(f), std::invalid_argument) << f;
  }
}

}  // namespace
}  // namespace engine
