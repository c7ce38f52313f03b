/*
 * Checks DateTime as a count of ticks: splitting it into calendar fields and building it back,
 * month and year arithmetic, adding spans, Unix time and the current time. Expected values come
 * from fixed tables or from a calendar counted by hand alongside the ticks. Out-of-range results
 * must surface as std::out_of_range from the plain methods and as an empty optional from the Try
 * methods, never as a wrapped value. The clock tests replace a process-wide time source, so they
 * share a fixture that resets static state after each one.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;

// One moment in both forms. Ticks are 100 ns units counted from 0001-01-01, so 1970-01-01 is
// 719162 days times 864000000000 ticks, or 621355968000000000.
struct KnownDate {
  int y, mo, d, h, mi, s, ms;
  int64_t ticks;
  DayOfWeek dow;
  int day_of_year;
};

// Ticks, weekdays and day numbers checked against an independent proleptic Gregorian calendar.
const KnownDate kKnownDates[] = {
    {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
    {1900, 2, 28, 0, 0, 0, 0, 599316192000000000, DayOfWeek::Wednesday, 59},
    {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, DayOfWeek::Thursday, 1},
    {2000, 1, 1, 0, 0, 0, 0, 630822816000000000, DayOfWeek::Saturday, 1},
    {2000, 2, 29, 0, 0, 0, 0, 630873792000000000, DayOfWeek::Tuesday, 60},
    {2023, 12, 31, 0, 0, 0, 0, 638395776000000000, DayOfWeek::Sunday, 365},
    {2024, 2, 29, 13, 5, 9, 123, 638448087091230000, DayOfWeek::Thursday, 60},
    {2100, 3, 1, 0, 0, 0, 0, 662431392000000000, DayOfWeek::Monday, 60},
    {9999, 12, 31, 23, 59, 59, 0, 3155378975990000000, DayOfWeek::Friday, 365},
};

// Each row is checked in both directions, fields to ticks and ticks to fields, so that two errors
// which cancel out in a plain round trip still show up.
TEST(DateTime, KnownDatesRoundTrip) {
  for (const auto& k : kKnownDates) {
    SCOPED_TRACE(k.ticks);
    const DateTime dt(k.y, k.mo, k.d, k.h, k.mi, k.s, k.ms);
    EXPECT_EQ(dt.Ticks(), k.ticks);
    const DateTime back(k.ticks);
    EXPECT_EQ(back.Year(), k.y);
    EXPECT_EQ(back.Month(), k.mo);
    EXPECT_EQ(back.Day(), k.d);
    EXPECT_EQ(back.Hour(), k.h);
    EXPECT_EQ(back.Minute(), k.mi);
    EXPECT_EQ(back.Second(), k.s);
    EXPECT_EQ(back.Millisecond(), k.ms);
    EXPECT_EQ(back.DayOfWeek(), k.dow);
    EXPECT_EQ(back.DayOfYear(), k.day_of_year);
  }
}

// 400 years hold 400 * 365 + 97 = 146097 days: 100 years divisible by four, less the 4 centuries,
// plus the one divisible by 400.
TEST(DateTime, EveryDayOfFourHundredYearsSplitsBack) {
  // One full Gregorian cycle, including the century and 400-year leap rules.
  DateTime d(1601, 1, 1);
  int expected_year = 1601, expected_month = 1, expected_day = 1;
  for (int i = 0; i < 146097; ++i) {
    // ASSERT ends the test at the first wrong day; otherwise a single slip would be reported again
    // for the days that follow.
    ASSERT_EQ(d.Year(), expected_year);
    ASSERT_EQ(d.Month(), expected_month);
    ASSERT_EQ(d.Day(), expected_day);
    // The expected date moves by calendar rules while d moves by ticks. The counter relies on
    // DaysInMonth, which has its own test against fixed month lengths.
    if (++expected_day > DateTime::DaysInMonth(expected_year, expected_month)) {
      expected_day = 1;
      if (++expected_month > 12) {
        expected_month = 1;
        ++expected_year;
      }
    }
    d = d.AddTicks(kTicksPerDay);
  }
  // The full cycle must land exactly on the first day of the next one.
  EXPECT_EQ(d, DateTime(2001, 1, 1));
}

TEST(DateTime, MinAndMaxValues) {
  EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
  EXPECT_EQ(DateTime(), DateTime::MinValue);
  EXPECT_EQ(DateTime::MaxValue.Ticks(), 3155378975999999999);
  EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
  EXPECT_EQ(DateTime::MaxValue.Month(), 12);
  EXPECT_EQ(DateTime::MaxValue.Day(), 31);
  // The maximum is the last tick of its day, one short of a full day.
  EXPECT_EQ(DateTime::MaxValue.TimeOfDay(), TimeSpan(kTicksPerDay - 1));
  EXPECT_EQ(DateTime::UnixEpoch, DateTime(1970, 1, 1));
}

struct BadArgs {
  int y, mo, d, h, mi, s, ms;
};

// Each row breaks one field, either just outside its limit or, for days, past the end of that
// particular month: February 29 fails in 2023 and in 1900. The INT_MIN and INT_MAX rows make sure
// that extreme fields are rejected before they can upset any arithmetic.
TEST(DateTime, InvalidArgumentsAreReported) {
  const BadArgs cases[] = {
      {0, 1, 1, 0, 0, 0, 0},          {10000, 1, 1, 0, 0, 0, 0},   {2024, 0, 1, 0, 0, 0, 0},  {2024, 13, 1, 0, 0, 0, 0},
      {2024, 1, 0, 0, 0, 0, 0},       {2024, 1, 32, 0, 0, 0, 0},   {2023, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0},
      {2024, 4, 31, 0, 0, 0, 0},      {2024, 1, 1, 24, 0, 0, 0},   {2024, 1, 1, -1, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0},
      {2024, 1, 1, 0, 0, 60, 0},      {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, 0, 0, 0, -1}, {INT_MIN, 1, 1, 0, 0, 0, 0},
      {2024, INT_MAX, 1, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << "."
                                    << c.ms);
    EXPECT_FALSE(DateTime::TryCreate(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms).has_value());
    EXPECT_THROW(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), std::out_of_range);
  }
  // The explicit int64_t marks the argument as a tick count.
  EXPECT_THROW(DateTime(int64_t{-1}), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::kMaxTicks + 1), std::out_of_range);
  EXPECT_FALSE(DateTime::TryFromTicks(INT64_MAX).has_value());
  // The upper limit is inclusive: kMaxTicks itself is valid and one more is not.
  EXPECT_EQ(DateTime::TryFromTicks(DateTime::kMaxTicks), DateTime::MaxValue);
}

TEST(DateTime, LeapYearsAndMonthEnds) {
  // Years divisible by 100 are leap years only when 400 divides them too, hence 1900 and 2100
  // against 400 and 2000.
  const std::pair<int, bool> leaps[] = {{1, false},    {4, true},    {100, false},  {400, true},
                                        {1900, false}, {2000, true}, {2023, false}, {2024, true},
                                        {2100, false}, {9996, true}, {9999, false}};
  for (auto [year, leap] : leaps) EXPECT_EQ(DateTime::IsLeapYear(year), leap) << year;

  const int normal[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) {
    // Months count from 1 and the array from 0.
    EXPECT_EQ(DateTime::DaysInMonth(2023, m), normal[m - 1]);
    EXPECT_EQ(DateTime::DaysInMonth(2024, m), m == 2 ? 29 : normal[m - 1]);
  }
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 13), std::out_of_range);
  EXPECT_THROW(DateTime::DaysInMonth(0, 1), std::out_of_range);
  EXPECT_THROW(DateTime::IsLeapYear(10000), std::out_of_range);
}

struct MonthCase {
  DateTime from;
  int months;
  DateTime expected;
};

// The month moves first and the day is then cut to the length of the target month, with the time
// of day kept: January 31 plus one month is February 28 in 2023 and February 29 in 2024. The
// largest row adds 9998 * 12 + 11 = 119987 months and reaches December 9999 from January of year
// 1.
TEST(DateTime, AddMonthsClampsToTheMonthEnd) {
  const MonthCase cases[] = {
      {DateTime(2023, 1, 31, 10, 20, 30), 1, DateTime(2023, 2, 28, 10, 20, 30)},
      {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
      {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
      {DateTime(2024, 3, 31), 1, DateTime(2024, 4, 30)},
      {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
      {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
      {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
      {DateTime(2024, 5, 31), 12, DateTime(2025, 5, 31)},
      {DateTime(2024, 5, 31), 0, DateTime(2024, 5, 31)},
      {DateTime(1, 1, 1), 119987, DateTime(9999, 12, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToString() << " + " << c.months;
  }
  // Years clamp in the same way: February 29 becomes February 28 unless the target year is a leap
  // year.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));

  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
  EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), std::out_of_range);
  // Extreme counts must not overflow while the target month is worked out, which could bring a
  // wrong date back into range.
  EXPECT_THROW(DateTime(2024, 1, 1).AddMonths(INT_MAX), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1).AddMonths(INT_MIN), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1).AddYears(8000), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1).AddYears(INT_MIN), std::out_of_range);
  EXPECT_FALSE(DateTime(2024, 1, 1).TryAddYears(INT_MAX).has_value());
  // January 2024 lies 2023 * 12 = 24276 months after January of year 1, so that many can be taken
  // off and one more cannot.
  EXPECT_FALSE(DateTime(2024, 1, 1).TryAddMonths(-24277).has_value());
  EXPECT_EQ(DateTime(2024, 1, 1).TryAddMonths(-24276), DateTime(1, 1, 1));
}

// The start, 23:00 on February 28 of a leap year, makes small spans cross the leap day: two hours
// lead to February 29, and March 1 is 1 + 24 = 25 hours away.
TEST(DateTime, AdditionAndSubtraction) {
  const DateTime a(2024, 2, 28, 23, 0, 0);
  EXPECT_EQ(a + TimeSpan::FromHours(2), DateTime(2024, 2, 29, 1, 0, 0));
  EXPECT_EQ(a - TimeSpan::FromDays(59), DateTime(2023, 12, 31, 23, 0, 0));
  EXPECT_EQ(DateTime(2024, 3, 1) - a, TimeSpan::FromHours(25));
  EXPECT_EQ(a - DateTime(2024, 3, 1), TimeSpan::FromHours(-25));
  EXPECT_EQ(DateTime::MaxValue - DateTime::MinValue, TimeSpan(DateTime::kMaxTicks));
  DateTime b = a;
  b += TimeSpan::FromMinutes(30);
  b -= TimeSpan::FromMinutes(10);
  EXPECT_EQ(b, DateTime(2024, 2, 28, 23, 20, 0));
  EXPECT_EQ(a.Date(), DateTime(2024, 2, 28));
  EXPECT_EQ(a.TimeOfDay(), TimeSpan::FromHours(23));

  EXPECT_LT(a, b);
  EXPECT_GT(b, a);
  EXPECT_LE(a, a);
  EXPECT_NE(a, b);
}

// Pushes each operation past either end of the range, by a single tick as well as by the largest
// spans, where the sum itself could overflow 64 bits.
TEST(DateTime, OverflowIsReportedNotWrapped) {
  EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue.AddTicks(-1), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue + TimeSpan::MaxValue, std::out_of_range);
  EXPECT_THROW(DateTime::MinValue + TimeSpan::MinValue, std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue - TimeSpan::MinValue, std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1).AddDays(1e300), std::out_of_range);
  // NaN compares false with every limit, so a check that only asks whether a value is too small or
  // too large would let it through.
  EXPECT_THROW(DateTime(2024, 1, 1).AddDays(std::nan("")), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1).AddSeconds(std::numeric_limits<double>::infinity()), std::out_of_range);
  EXPECT_FALSE(DateTime::MaxValue.TryAdd(TimeSpan(1)).has_value());
  EXPECT_FALSE(DateTime(2024, 1, 1).TryAddTicks(INT64_MIN).has_value());
  // The whole range can be crossed in one step, which lands on the minimum exactly.
  EXPECT_EQ(DateTime::MaxValue.TryAdd(TimeSpan(-DateTime::kMaxTicks)), DateTime::MinValue);
  // Unix seconds of the maximum plus the offset of Japan time lie past the maximum.
  EXPECT_THROW(DateTime::FromUnixSeconds(DateTime::kMaxUnixSeconds) + TimeSpan::FromHours(9), std::out_of_range);
}

// The double amount is converted to milliseconds and rounded to a whole one, 10000 ticks, before
// it is added.
TEST(DateTime, DoubleAdditionRoundsToMilliseconds) {
  const DateTime base(2024, 1, 1);
  EXPECT_EQ(base.AddDays(1.5), DateTime(2024, 1, 2, 12, 0, 0));
  EXPECT_EQ(base.AddHours(-0.5), DateTime(2023, 12, 31, 23, 30, 0));
  EXPECT_EQ(base.AddMinutes(1.25), DateTime(2024, 1, 1, 0, 1, 15));
  EXPECT_EQ(base.AddSeconds(1.0004), base.AddTicks(10000000));  // 1000.4 ms -> 1000
  EXPECT_EQ(base.AddSeconds(1.0006), base.AddTicks(10010000));  // 1000.6 ms -> 1001
  EXPECT_EQ(base.AddMilliseconds(0.5), base.AddTicks(10000));   // half away from zero
  EXPECT_EQ(base.AddMilliseconds(-0.5), base.AddTicks(-10000));
  EXPECT_EQ(base.AddMilliseconds(0.49), base);
  EXPECT_EQ(base.AddMilliseconds(0.0001), base);  // sub-millisecond parts are lost, as in .NET
}

struct UnixCase {
  int64_t seconds;
  DateTime date;
};

// Every row goes through seconds and milliseconds in both directions. The ends of the range are
// included, so the multiplication by 1000 is exercised at its largest values too.
TEST(DateTime, UnixSecondsRoundTrip) {
  const UnixCase cases[] = {
      {0, DateTime(1970, 1, 1)},
      {-1, DateTime(1969, 12, 31, 23, 59, 59)},
      {1700000000, DateTime(2023, 11, 14, 22, 13, 20)},
      {4102444800, DateTime(2100, 1, 1)},  // past the 32-bit range
      {DateTime::kMaxUnixSeconds, DateTime(9999, 12, 31, 23, 59, 59)},
      {DateTime::kMinUnixSeconds, DateTime::MinValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(DateTime::FromUnixSeconds(c.seconds), c.date);
    EXPECT_EQ(c.date.ToUnixSeconds(), c.seconds);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(c.seconds * 1000), c.date);
    EXPECT_EQ(c.date.ToUnixMilliseconds(), c.seconds * 1000);
  }
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
  // The last whole millisecond still lies 9999 ticks below the maximum, because a millisecond
  // holds 10000 ticks.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(DateTime::kMaxUnixSeconds * 1000 + 999).Ticks(), DateTime::kMaxTicks - 9999);
  // Whole units rounded down, before the epoch too.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, 999).ToUnixSeconds(), 0);
  EXPECT_EQ(DateTime::MaxValue.ToUnixMilliseconds(), DateTime::kMaxUnixSeconds * 1000 + 999);
}

TEST(DateTime, UnixOutOfRangeIsReported) {
  for (int64_t s : {DateTime::kMaxUnixSeconds + 1, DateTime::kMinUnixSeconds - 1, INT64_MAX, INT64_MIN}) {
    EXPECT_FALSE(DateTime::TryFromUnixSeconds(s).has_value()) << s;
    EXPECT_THROW(DateTime::FromUnixSeconds(s), std::out_of_range) << s;
  }
  // The last valid millisecond is kMaxUnixSeconds * 1000 + 999, so adding 1000 gives the first one
  // outside; at the lower end, one less is already too early.
  for (int64_t ms : {DateTime::kMaxUnixSeconds * 1000 + 1000, DateTime::kMinUnixSeconds * 1000 - 1, INT64_MAX, INT64_MIN}) {
    EXPECT_FALSE(DateTime::TryFromUnixMilliseconds(ms).has_value()) << ms;
    EXPECT_THROW(DateTime::FromUnixMilliseconds(ms), std::out_of_range) << ms;
  }
}

class DateTimeClockTest : public ::testing::Test {
 protected:
  // Runs after each test even when a check has failed, so a fake clock cannot leak into later
  // tests.
  void TearDown() override { ResetAllStatics(); }
};

TEST_F(DateTimeClockTest, UtcNowFollowsTheInjectedClockUntilReset) {
  DateTime fake(2030, 5, 6, 7, 8, 9);
  // The lambda holds a reference to the local variable, so changing fake moves the clock without
  // setting it again. The source must therefore not be called once fake has gone out of scope.
  DateTime::SetClockSource([&fake] { return fake; });
  EXPECT_EQ(DateTime::UtcNow(), fake);
  fake = fake.AddSeconds(1);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 5, 6, 7, 8, 10));

  ResetAllStatics();
  // Back on the device clock, which is nowhere near the fake.
  EXPECT_NE(DateTime::UtcNow().Year(), 2030);
}

// The exact time cannot be predicted, so it is bracketed by two readings of the system clock. Both
// limits are inclusive, as all three readings may fall in the same second.
TEST_F(DateTimeClockTest, DeviceClockAgreesWithUnixTime) {
  const int64_t before = static_cast<int64_t>(std::time(nullptr));
  const int64_t now = DateTime::UtcNow().ToUnixSeconds();
  const int64_t after = static_cast<int64_t>(std::time(nullptr));
  EXPECT_GE(now, before);
  EXPECT_LE(now, after);
}

}  // namespace
}  // namespace engine
