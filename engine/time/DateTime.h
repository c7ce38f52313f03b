#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

enum class DayOfWeek : int {
  Sunday = 0,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6,
};

// A calendar date and time in 100-ns ticks since 0001-01-01 00:00:00, with .NET DateTime
// semantics and no zone: a plain wall-clock value (callers decide which zone it is read in).
//
// Errors: the throwing members raise std::out_of_range for arguments or results outside
// MinValue..MaxValue (never wrap; a NaN count is out of range too), std::invalid_argument for a
// bad format string or a text that does not parse. Every such member has a non-throwing Try... form answering an empty
// optional instead.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr int64_t kMinUnixSeconds = -62'135'596'800;  // 0001-01-01 00:00:00
  static constexpr int64_t kMaxUnixSeconds = 253'402'300'799;  // 9999-12-31 23:59:59

  static const DateTime MinValue;
  static const DateTime MaxValue;
  static const DateTime UnixEpoch;

  // MinValue.
  constexpr DateTime() = default;
  // Throw std::out_of_range for ticks outside 0..kMaxTicks or an invalid date or time
  // (year 1..9999, month 1..12, day within the month, hour 0..23, minute and second 0..59,
  // millisecond 0..999).
  explicit DateTime(int64_t ticks);
  DateTime(int year, int month, int day);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);

  static std::optional<DateTime> TryFromTicks(int64_t ticks);
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int millisecond = 0);

  // Throws std::out_of_range for a year outside 1..9999 or a month outside 1..12.
  static int DaysInMonth(int year, int month);
  // Throws std::out_of_range for a year outside 1..9999.
  static bool IsLeapYear(int year);

  constexpr int64_t Ticks() const { return m_ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
  engine::DayOfWeek DayOfWeek() const { return static_cast<engine::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }
  int DayOfYear() const;
  DateTime Date() const { return FromRaw(m_ticks - m_ticks % TimeSpan::TicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

  // Arithmetic; results outside MinValue..MaxValue throw std::out_of_range.
  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(int64_t ticks) const;
  // The double forms round to the nearest millisecond, halves away from zero, as .NET does.
  DateTime AddDays(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMilliseconds(double value) const;
  // The day is clamped to the end of the target month (Jan 31 + 1 month = Feb 28 or 29); the
  // time of day is kept.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  DateTime Subtract(TimeSpan span) const;
  TimeSpan Subtract(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }

  std::optional<DateTime> TryAdd(TimeSpan span) const;
  std::optional<DateTime> TryAddTicks(int64_t ticks) const;
  std::optional<DateTime> TryAddMonths(int months) const;
  std::optional<DateTime> TryAddYears(int years) const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Subtract(span); }
  TimeSpan operator-(DateTime other) const { return Subtract(other); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

  constexpr bool operator==(const DateTime&) const = default;
  constexpr auto operator<=>(const DateTime&) const = default;

  // Unix time, read as if this value were UTC. From: throws std::out_of_range outside
  // kMinUnixSeconds..kMaxUnixSeconds (milliseconds: the same range times 1000, plus 999).
  // To: whole units, rounded down (so 1969-12-31 23:59:59.5 is -1).
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static std::optional<DateTime> TryFromUnixSeconds(int64_t seconds);
  static std::optional<DateTime> TryFromUnixMilliseconds(int64_t milliseconds);
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  // The current UTC time from the device clock, or from the clock source set for tests.
  static DateTime UtcNow();
  using ClockSource = std::function<DateTime()>;
  // An empty source returns to the device clock; ResetAllStatics() does the same.
  static void SetClockSource(ClockSource source);

  // "MM/dd/yyyy HH:mm:ss" (the invariant general form).
  std::string ToString() const;
  // A custom pattern as .NET formats it with the invariant culture:
  //   y yy yyy.. (year), M MM MMM MMMM (month, English names), d dd ddd dddd (day, weekday
  //   names), H HH h hh (24- and 12-hour), m mm, s ss, f..fffffff, F..FFFFFFF (a '.' just
  //   before an all-zero F is dropped), t tt (A/P, AM/PM), g (A.D.), '...' and "..." literals,
  //   '\' escapes, %x for a lone specifier; any other character (':' '/' '年' ...) is copied.
  // A one-character format (one UTF-16 unit, "年" too) is a standard format of the invariant
  // culture: d D f F g G M m o O r R s t T u y Y. U, z and K need a zone: they make it invalid.
  std::string ToString(std::string_view format) const;  // throws std::invalid_argument
  std::optional<std::string> TryFormat(std::string_view format) const;

  // The text must match the custom pattern exactly (no surrounding white space). Names match
  // without regard to case; numbers take the digit counts .NET takes (1-2 digits for M d h H m
  // s, exactly 2 for MM dd hh HH mm ss, exactly 4 for yyyy, exactly n for n f's, up to n for
  // n F's). A two-digit year lies in 1930..2029. A field given twice must agree; a weekday
  // must match the date; h/hh is 0..12, AM without t/tt; H/HH keeps its value and t/tt must
  // agree with it (13 PM, not 01 PM). Missing parts default to 0001-01-01 00:00:00.
  static DateTime ParseExact(std::string_view text, std::string_view format);
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

  // Machine formats: "yyyy-MM-dd", "yyyy/MM/dd" (month and day of 1 or 2 digits), optionally
  // followed by 'T' "HH:mm" or spaces "H:mm", then [:ss[.fffffff]] ('.' only; 1..7 digits, more are
  // rounded off), optionally followed by 'Z' or an offset "+hh:mm", "+hhmm", "+hh" (or '-').
  // Leading and trailing spaces are allowed. The result is the wall-clock value as written;
  // when a zone designator was present, `offset` (if given) receives it ("Z" is zero), else it
  // is reset. Subtract the offset to obtain UTC.
  static std::optional<DateTime> TryParse(std::string_view text, std::optional<TimeSpan>* offset = nullptr);
  static DateTime Parse(std::string_view text);  // throws std::invalid_argument

 private:
  static constexpr DateTime FromRaw(int64_t ticks) {
    DateTime d;
    d.m_ticks = ticks;
    return d;
  }
  DateTime AddRounded(double value, int64_t millis_per_unit) const;

  int64_t m_ticks = 0;
};

inline constexpr DateTime DateTime::MinValue = DateTime::FromRaw(0);
inline constexpr DateTime DateTime::MaxValue = DateTime::FromRaw(DateTime::kMaxTicks);
inline constexpr DateTime DateTime::UnixEpoch = DateTime::FromRaw(DateTime::kUnixEpochTicks);

}  // namespace engine
