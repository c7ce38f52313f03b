/*
 * Checks the game clock through ClientTime against fixed instants. Tests install a device clock,
 * call SetGameNow, which works backwards from the wanted game time, or pass an origin explicitly.
 * A server time takes precedence over the device clock, so the tests that set one check the carry
 * forward as well as the return to the device. The tables of cases sit close to 05:00, to period
 * ends and to short months, where the answers change.
 */
#include "foundation/clock/ClientTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testing/World.h"
#include "foundation/clock/ServerBasedClientTime.h"

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

// The framework builds a new fixture, and with it a new world, for each test, so a clock or
// timestamp set in one must not reach the next.
class ClientTimeTest : public ::testing::Test {
 protected:
  engine::testing::World world;

  // Makes the device clock (UTC) show the given game time, so Now answers it.
  static void SetGameNow(DateTime game) {
    // The difference is worked out once and captured, so Now stands still until the next call; it
    // shows only while no server time is set.
    DateTime::SetClockSource([utc = game - ServerBasedClientTime::OffsetFromUtc] { return utc; });
  }
};

TEST_F(ClientTimeTest, WithoutServerTimeNowIsDeviceUtcPlusNine) {
  DateTime::SetClockSource([] { return DateTime(2024, 3, 1, 20, 30, 0); });
  EXPECT_EQ(ClientTime::Now(), DateTime(2024, 3, 2, 5, 30, 0));
  EXPECT_EQ(ClientTime::GetPrevBeginningOfDay().Date(), DateTime(2024, 3, 2));
  EXPECT_EQ(ClientTime::Week(), DayOfWeek::Saturday);
}

TEST_F(ClientTimeTest, ServerTimeIsCarriedForwardByRealTime) {
  DateTime::SetClockSource([] { return DateTime(2030, 1, 1); });  // a device clock that is wrong
  const int64_t server = 1709325000;                              // 2024-03-01 20:30:00 UTC
  ClientTime::SetServerTime(server);
  EXPECT_EQ(ClientTime::Now(), DateTime(2024, 3, 2, 5, 30, 0));
  // Thirty steps of 1/30 s add one second of real time, and the device clock's year 2030 has no
  // part in it; the 1 ms tolerance covers float rounding.
  world.Step(30, 1.f / 30.f);
  const TimeSpan elapsed = ClientTime::Now() - DateTime(2024, 3, 2, 5, 30, 0);
  EXPECT_NEAR(elapsed.TotalMilliseconds(), 1000.0, 1.0);
  EXPECT_EQ(elapsed.Ticks() % TimeSpan::TicksPerMillisecond, 0);  // millisecond resolution

  ClientTime::SetServerTime(0);  // back to the device clock
  EXPECT_EQ(ClientTime::Now(), DateTime(2030, 1, 1, 9, 0, 0));
  // A server time is set again first, so that the marker has something to clear.
  ClientTime::SetServerTime(server);
  ClientTime::SetServerTime(ServerBasedClientTime::MagicNumberOfInf);
  EXPECT_EQ(ClientTime::Now(), DateTime(2030, 1, 1, 9, 0, 0));
}

TEST_F(ClientTimeTest, AServerTimeOutsideTheCalendarFallsBackToTheDevice) {
  DateTime::SetClockSource([] { return DateTime(2024, 1, 1); });
  // One hour below the marker is not the marker itself, so it is converted and fails, which
  // SetServerTime logs before it drops the server time.
  ClientTime::SetServerTime(ServerBasedClientTime::MagicNumberOfInf - 3600);  // + 9 h is past year 9999
  EXPECT_EQ(ClientTime::Now(), DateTime(2024, 1, 1, 9, 0, 0));
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "server time"));
}

TEST_F(ClientTimeTest, FromUnixTimeSeconds) {
  EXPECT_EQ(ClientTime::FromUnixTimeSeconds(0, true), std::nullopt);
  EXPECT_EQ(ClientTime::FromUnixTimeSeconds(-5, true), std::nullopt);
  EXPECT_EQ(ClientTime::FromUnixTimeSeconds(253402300799, true), std::nullopt);
  EXPECT_EQ(ClientTime::FromUnixTimeSeconds(1, true), DateTime(1970, 1, 1, 9, 0, 1));
  EXPECT_EQ(ClientTime::FromUnixTimeSeconds(0, false), DateTime(1970, 1, 1, 9, 0, 0));
  EXPECT_EQ(ClientTime::FromUnixTimeSeconds(4102444800, false), DateTime(2100, 1, 1, 9, 0, 0));
  // The marker is converted here like any other time, and 9 hours past the last second of 9999
  // does not fit.
  EXPECT_THROW(ClientTime::FromUnixTimeSeconds(253402300799, false), std::out_of_range);
  EXPECT_THROW(ClientTime::FromUnixTimeSeconds(INT64_MIN, false), std::out_of_range);
}

TEST_F(ClientTimeTest, ToUnixTimestampInvertsFromUnixTimeSeconds) {
  // The values straddle the signed 32-bit limit and end at the last second whose game time still
  // fits, 23:59:59 on 9999-12-31.
  for (int64_t x : {int64_t{1}, int64_t{86399}, int64_t{1709325000}, int64_t{2147483647}, int64_t{2147483648},
                    int64_t{4102444800}, ServerBasedClientTime::MagicNumberOfInf - 9 * 3600}) {
    EXPECT_EQ(ClientTime::ToUnixTimestamp(*ClientTime::FromUnixTimeSeconds(x, false)), x) << x;
  }
  EXPECT_EQ(ClientTime::ToUnixTimestamp(DateTime(1970, 1, 1, 9, 0, 1, 999)), 1);
}

TEST_F(ClientTimeTest, GameDayChangesAtFive) {
  const DateTime yesterdayFive(2024, 3, 1, 5, 0, 0);
  // Less 5 hours this is 23:59:59 on March 1, still yesterday's game day; one second later the day
  // turns.
  SetGameNow(DateTime(2024, 3, 2, 4, 59, 59));
  EXPECT_FALSE(ClientTime::IsAheadDateInGame(yesterdayFive));
  SetGameNow(DateTime(2024, 3, 2, 5, 0, 0));
  EXPECT_TRUE(ClientTime::IsAheadDateInGame(yesterdayFive));
  EXPECT_FALSE(ClientTime::IsAheadDateInGame(DateTime(2024, 3, 2, 5, 0, 0)));
  // MinValue less 5 hours is negative and falls in day -1, so the floor division has to hold below
  // zero.
  EXPECT_TRUE(ClientTime::IsAheadDateInGame(DateTime::MinValue));
}

TEST_F(ClientTimeTest, PeriodsIncludeTheirStartAndExcludeTheirEnd) {
  const DateTime start(2024, 3, 1, 12, 0, 0);
  const DateTime end(2024, 3, 8, 12, 0, 0);
  struct Case {
    DateTime now;
    std::optional<DateTime> start, end;
    bool expected;
  };
  // TimeSpan(1) is a single tick, so the instants built with it sit directly beside a bound.
  const Case cases[] = {
      {start, start, end, true},
      {start - TimeSpan(1), start, end, false},
      {end - TimeSpan(1), start, end, true},
      {end, start, end, false},
      {end, std::nullopt, std::nullopt, true},
      {start - TimeSpan(1), std::nullopt, end, true},
      {end, start, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SetGameNow(c.now);
    EXPECT_EQ(ClientTime::IsInRange(c.start, c.end), c.expected) << c.now.ToString();
  }
}

TEST_F(ClientTimeTest, DayBoundaries) {
  EXPECT_EQ(ClientTime::GetPrevBeginningOfDay(DateTime(2024, 3, 2, 4, 0, 0)), DateTime(2024, 3, 1, 5, 0, 0));
  EXPECT_EQ(ClientTime::GetPrevBeginningOfDay(DateTime(2024, 3, 2, 5, 0, 0)), DateTime(2024, 3, 2, 5, 0, 0));
  // The day began at 05:00 on February 28, so the next beginning is only a second away.
  EXPECT_EQ(ClientTime::GetNextBeginningOfDay(DateTime(2024, 2, 29, 4, 59, 59)), DateTime(2024, 2, 29, 5, 0, 0));
  EXPECT_EQ(ClientTime::GetNextBeginningOfDay(DateTime(2024, 2, 29, 5, 0, 0)), DateTime(2024, 3, 1, 5, 0, 0));
  SetGameNow(DateTime(2024, 3, 2, 4, 0, 0));
  EXPECT_EQ(ClientTime::GetNextBeginningOfDay(), DateTime(2024, 3, 2, 5, 0, 0));
}

TEST_F(ClientTimeTest, WeekBoundariesOnBothSidesOfFive) {
  struct Case {
    DateTime origin;
    DayOfWeek day;
    DateTime prev;
  };
  // For the third case the game day is still Sunday, March 3: Monday is one day on at March 4
  // 05:00, which the origin has not reached, so the answer falls back to February 26.
  const Case cases[] = {
      {DateTime(2024, 3, 6, 12, 0, 0), DayOfWeek::Monday, DateTime(2024, 3, 4, 5, 0, 0)},
      {DateTime(2024, 3, 6, 12, 0, 0), DayOfWeek::Thursday, DateTime(2024, 2, 29, 5, 0, 0)},
      {DateTime(2024, 3, 4, 4, 59, 59), DayOfWeek::Monday, DateTime(2024, 2, 26, 5, 0, 0)},
      {DateTime(2024, 3, 4, 5, 0, 0), DayOfWeek::Monday, DateTime(2024, 3, 4, 5, 0, 0)},
      {DateTime(2024, 3, 3, 4, 0, 0), DayOfWeek::Sunday, DateTime(2024, 2, 25, 5, 0, 0)},
      {DateTime(2024, 3, 3, 6, 0, 0), DayOfWeek::Sunday, DateTime(2024, 3, 3, 5, 0, 0)},
      {DateTime(2024, 3, 2, 23, 0, 0), DayOfWeek::Saturday, DateTime(2024, 3, 2, 5, 0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClientTime::GetPrevBeginningOfWeek(c.origin, c.day), c.prev) << c.origin.ToString();
    EXPECT_EQ(ClientTime::GetNextBeginningOfWeek(c.origin, c.day), c.prev.AddDays(7)) << c.origin.ToString();
  }
}

TEST_F(ClientTimeTest, MonthBoundariesOnBothSidesOfFiveAndClampedDays) {
  struct Case {
    DateTime origin;
    int day;
    DateTime prev;
    DateTime next;
  };
  // The first two cases fix the strict comparison: at 05:00 sharp the previous boundary is a month
  // back, one second later it is the same day's. With day 30 on March 1, February gives the 29th,
  // yet the next is March 30, since the requested day is clamped afresh.
  const Case cases[] = {
      {DateTime(2024, 3, 1, 5, 0, 0), 1, DateTime(2024, 2, 1, 5, 0, 0), DateTime(2024, 3, 1, 5, 0, 0)},
      {DateTime(2024, 3, 1, 5, 0, 1), 1, DateTime(2024, 3, 1, 5, 0, 0), DateTime(2024, 4, 1, 5, 0, 0)},
      {DateTime(2024, 3, 1, 4, 59, 59), 1, DateTime(2024, 2, 1, 5, 0, 0), DateTime(2024, 3, 1, 5, 0, 0)},
      {DateTime(2024, 1, 1, 5, 0, 0), 1, DateTime(2023, 12, 1, 5, 0, 0), DateTime(2024, 1, 1, 5, 0, 0)},
      {DateTime(2023, 12, 15), 1, DateTime(2023, 12, 1, 5, 0, 0), DateTime(2024, 1, 1, 5, 0, 0)},
      // Days the month lacks fall on its last day, in both directions.
      {DateTime(2024, 4, 15), 31, DateTime(2024, 3, 31, 5, 0, 0), DateTime(2024, 4, 30, 5, 0, 0)},
      {DateTime(2024, 3, 1, 6, 0, 0), 30, DateTime(2024, 2, 29, 5, 0, 0), DateTime(2024, 3, 30, 5, 0, 0)},
      {DateTime(2023, 3, 1, 6, 0, 0), 29, DateTime(2023, 2, 28, 5, 0, 0), DateTime(2023, 3, 29, 5, 0, 0)},
      {DateTime(2024, 5, 1, 4, 0, 0), 31, DateTime(2024, 4, 30, 5, 0, 0), DateTime(2024, 5, 31, 5, 0, 0)},
      {DateTime(2024, 4, 30, 5, 0, 0), 31, DateTime(2024, 3, 31, 5, 0, 0), DateTime(2024, 4, 30, 5, 0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClientTime::GetPrevBeginningOfMonth(c.origin, c.day), c.prev) << c.origin.ToString() << " day " << c.day;
    EXPECT_EQ(ClientTime::GetNextBeginningOfMonth(c.origin, c.day), c.next) << c.origin.ToString() << " day " << c.day;
  }
  EXPECT_THROW(ClientTime::GetPrevBeginningOfMonth(DateTime(2024, 3, 1), 0), std::out_of_range);
  EXPECT_THROW(ClientTime::GetPrevBeginningOfMonth(DateTime(2024, 3, 1), 32), std::out_of_range);
}

TEST_F(ClientTimeTest, NamedTimestamps) {
  SetGameNow(DateTime(2024, 3, 1, 12, 0, 0));
  EXPECT_TRUE(ClientTime::ShouldUpdateTimestamp("UpdateFriends", TimeSpan(0, 1, 0)));
  EXPECT_EQ(ClientTime::TryGetTimestamp("UpdateFriends"), std::nullopt);
  ClientTime::UpdateTimestampByNow("UpdateFriends");
  EXPECT_EQ(ClientTime::TryGetTimestamp("UpdateFriends"), DateTime(2024, 3, 1, 12, 0, 0));
  // The clock stands still, so 0 ticks have passed: less than one tick, but enough for a zero
  // period.
  EXPECT_FALSE(ClientTime::ShouldUpdateTimestamp("UpdateFriends", TimeSpan(1)));
  EXPECT_TRUE(ClientTime::ShouldUpdateTimestamp("UpdateFriends", TimeSpan::Zero));
  SetGameNow(DateTime(2024, 3, 1, 12, 1, 0));
  // Exactly 60 seconds have passed, which meets a period of 1:00 and misses 1:01.
  EXPECT_TRUE(ClientTime::ShouldUpdateTimestamp("UpdateFriends", TimeSpan(0, 1, 0)));
  EXPECT_FALSE(ClientTime::ShouldUpdateTimestamp("UpdateFriends", TimeSpan(0, 1, 1)));
  ClientTime::ClearTimestamps();
  EXPECT_EQ(ClientTime::TryGetTimestamp("UpdateFriends"), std::nullopt);
}

TEST_F(ClientTimeTest, TimestampsStartEmptyInEveryWorld) {
  // Paired with NamedTimestamps: a static reset must have emptied the table.
  EXPECT_EQ(ClientTime::TryGetTimestamp("LoginBonus"), std::nullopt);
  // This stamp is what the other test of the pair would find if the table outlived its world,
  // whichever of the two runs first.
  ClientTime::UpdateTimestampByNow("LoginBonus");
}

TEST_F(ClientTimeTest, TimestampsStartEmptyInEveryWorldAgain) {
  EXPECT_EQ(ClientTime::TryGetTimestamp("LoginBonus"), std::nullopt);
  ClientTime::UpdateTimestampByNow("LoginBonus");
}

TEST_F(ClientTimeTest, ParseReadsDatesAsGameTime) {
  EXPECT_EQ(ClientTime::Parse(std::nullopt), std::nullopt);
  EXPECT_EQ(ClientTime::Parse(""), std::nullopt);
  EXPECT_EQ(ClientTime::Parse("2024/3/1 5:00"), DateTime(2024, 3, 1, 5, 0, 0));
  EXPECT_EQ(ClientTime::Parse("2024-03-01"), DateTime(2024, 3, 1));
  EXPECT_EQ(ClientTime::Parse("2024/03/01 23:59:59"), DateTime(2024, 3, 1, 23, 59, 59));
  // Z names an offset of zero, so the full 9 hours are added; texts without a zone are taken as
  // game time unchanged.
  EXPECT_EQ(ClientTime::Parse("2024-03-01T00:00:00Z"), DateTime(2024, 3, 1, 9, 0, 0));
  EXPECT_THROW(ClientTime::Parse("tomorrow"), std::invalid_argument);

  std::optional<DateTime> field;
  EXPECT_EQ(ClientTime::ParseIfNull(field, "2024/1/2"), DateTime(2024, 1, 2));
  // The field already holds a date, so the second text is not parsed.
  EXPECT_EQ(ClientTime::ParseIfNull(field, "2025/1/2"), DateTime(2024, 1, 2));
  std::optional<DateTime> empty;
  EXPECT_EQ(ClientTime::ParseIfNull(empty, ""), std::nullopt);
}

TEST_F(ClientTimeTest, SpansFromAndToNow) {
  SetGameNow(DateTime(2024, 3, 1, 12, 0, 0));
  // Target minus now, so a time ahead is positive; CalcTimeSpanToNow has the opposite sign.
  EXPECT_EQ(ClientTime::CalcTimeSpanFronNow(DateTime(2024, 3, 1, 13, 0, 0)), TimeSpan(1, 0, 0));
  EXPECT_EQ(ClientTime::CalcTimeSpanToNow(DateTime(2024, 3, 1, 13, 0, 0)), TimeSpan(-1, 0, 0));
  EXPECT_EQ(ClientTime::CalcTimeSpanFronNow(std::nullopt), TimeSpan::Zero);
  EXPECT_EQ(ClientTime::CalcTimeSpanToNow(std::nullopt), TimeSpan::Zero);
}

}  // namespace
