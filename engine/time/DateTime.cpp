/*
 * Converts calendar dates to a count of 100-ns ticks and back, and does range-checked arithmetic
 * on that count. DateToTicks and TimeToTicks build the count, and Split takes it apart for the
 * calendar getters and for month arithmetic. The Try functions test the range and answer an empty
 * optional, and their throwing counterparts turn that into std::out_of_range. FromRaw checks
 * nothing, so its callers here must have proved the range first. The current time comes from a
 * shared, replaceable clock source, with the device clock as the fallback.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

// Entry m - 1 holds the days before month m and entry m the days through its end, so their
// difference is the length of the month: 60 - 31 = 29 for a leap February.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
// 0001-01-01 to 10000-01-01.
constexpr int64_t kDaysTo10000 = 3652059;
// The whole supported span in milliseconds. It bounds AddRounded, and multiplied by the ticks per
// millisecond it still fits in int64_t.
constexpr int64_t kMaxMillis = kDaysTo10000 * 86'400'000;

[[noreturn]] void ThrowRange(const char* what) { throw std::out_of_range(what); }

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::optional<int64_t> DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) return std::nullopt;
  const int64_t y = year - 1;
  // Days since 0001-01-01, with leap days counted for completed years only. For 2000-03-01, y is
  // 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179.
  const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::TicksPerDay;
}

std::optional<int64_t> TimeToTicks(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return std::nullopt;
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
         millisecond * TimeSpan::TicksPerMillisecond;
}

struct YearMonthDay {
  int year;
  int month;
  int day;
  int day_of_year;  // 1-based
};

// Peels off 400-, 100-, 4- and 1-year blocks in turn. For 0400-12-31, n is 146096: the century
// quotient 4 is cut to 3, leaving 36524; 24 four-year blocks leave 1460; the year quotient 4 is
// cut to 3, leaving 365. That is year 300 + 96 + 3 + 1 = 400, day 366. Without the two cuts such a
// day would land in the following year.
YearMonthDay Split(int64_t ticks) {
  int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
  const int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  const int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
  int month = 1;
  while (n >= days[month]) ++month;
  return YearMonthDay{year, month, n - days[month - 1] + 1, n + 1};
}

struct DateTimeClock {
  DateTime::ClockSource source;
};
// The override starts out empty, which UtcNow takes as "use the device clock". Living in a
// resettable static, it is dropped when the statics are reset.
DateTime::ClockSource& Clock() { return ResettableStatic<DateTimeClock>().source; }

DateTime DeviceUtcNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  // Rounds toward the past, so times before 1970 are not pulled forward to the next tick.
  const int64_t since_epoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
  // A device clock outside years 1..9999 is broken; answer the nearest end rather than fail.
  int64_t ticks = 0;
  // The epoch offset is positive, so the sum can overflow only upward; INT64_MAX is then cut to
  // kMaxTicks below. After both clamps the checking constructor cannot throw.
  if (__builtin_add_overflow(since_epoch, DateTime::kUnixEpochTicks, &ticks)) ticks = INT64_MAX;
  if (ticks < 0) ticks = 0;
  if (ticks > DateTime::kMaxTicks) ticks = DateTime::kMaxTicks;
  return DateTime(ticks);
}

}  // namespace

DateTime::DateTime(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) ThrowRange("DateTime ticks out of range");
  m_ticks = ticks;
}

DateTime::DateTime(int year, int month, int day) {
  const auto d = DateToTicks(year, month, day);
  if (!d) ThrowRange("DateTime: invalid year, month or day");
  m_ticks = *d;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const auto r = TryCreate(year, month, day, hour, minute, second, millisecond);
  if (!r) ThrowRange("DateTime: invalid date or time");
  m_ticks = r->m_ticks;
}

std::optional<DateTime> DateTime::TryFromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return FromRaw(ticks);
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  // Both parts are checked separately. A valid date plus a time below 24 hours never passes
  // kMaxTicks, so the sum needs no test of its own.
  const auto d = DateToTicks(year, month, day);
  const auto t = TimeToTicks(hour, minute, second, millisecond);
  if (!d || !t) return std::nullopt;
  return FromRaw(*d + *t);
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) ThrowRange("DaysInMonth: bad argument");
  const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) ThrowRange("IsLeapYear: year out of range");
  return Leap(year);
}

int DateTime::Year() const { return Split(m_ticks).year; }
int DateTime::Month() const { return Split(m_ticks).month; }
int DateTime::Day() const { return Split(m_ticks).day; }
int DateTime::DayOfYear() const { return Split(m_ticks).day_of_year; }

std::optional<DateTime> DateTime::TryAddTicks(int64_t ticks) const {
  // m_ticks is within 0..kMaxTicks, so only a sum past either end can fail: test before adding.
  if (ticks > kMaxTicks - m_ticks || ticks < -m_ticks) return std::nullopt;
  return FromRaw(m_ticks + ticks);
}

std::optional<DateTime> DateTime::TryAdd(TimeSpan span) const { return TryAddTicks(span.Ticks()); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  const auto r = TryAddTicks(ticks);
  if (!r) ThrowRange("DateTime arithmetic out of range");
  return *r;
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::Subtract(TimeSpan span) const {
  // INT64_MIN has no positive counterpart, so negating it would overflow.
  if (span.Ticks() == INT64_MIN) ThrowRange("DateTime arithmetic out of range");
  return AddTicks(-span.Ticks());
}

DateTime DateTime::AddRounded(double value, int64_t millis_per_unit) const {
  // Adding half a unit away from zero and then truncating in the cast rounds halves outward: 2.5
  // ms becomes 3.0 and gives 3, -2.5 ms becomes -3.0 and gives -3. The range test has to come
  // before the cast, because converting an unrepresentable double to an integer is undefined.
  const double m = value * static_cast<double>(millis_per_unit) + (value >= 0 ? 0.5 : -0.5);
  // Also rejects NaN.
  if (!(m > -static_cast<double>(kMaxMillis) && m < static_cast<double>(kMaxMillis)))
    ThrowRange("DateTime arithmetic out of range");
  return AddTicks(static_cast<int64_t>(m) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddDays(double value) const { return AddRounded(value, 86'400'000); }
DateTime DateTime::AddHours(double value) const { return AddRounded(value, 3'600'000); }
DateTime DateTime::AddMinutes(double value) const { return AddRounded(value, 60'000); }
DateTime DateTime::AddSeconds(double value) const { return AddRounded(value, 1'000); }
DateTime DateTime::AddMilliseconds(double value) const { return AddRounded(value, 1); }

std::optional<DateTime> DateTime::TryAddMonths(int months) const {
  // No valid result lies further than this from any start, and the limit keeps the int arithmetic
  // below from overflowing.
  if (months < -120000 || months > 120000) return std::nullopt;
  const YearMonthDay ymd = Split(m_ticks);
  const int index = ymd.month - 1 + months;
  int year = ymd.year + index / 12;
  int month = index % 12 + 1;
  // C++ division truncates toward zero, so a negative remainder needs one more year borrowed.
  // January 2024 minus 13 months: index -13 gives year 2023 and month 0, corrected to December
  // 2022.
  if (index % 12 < 0) {
    month += 12;
    year -= 1;
  }
  if (year < 1 || year > 9999) return std::nullopt;
  // The year was checked just above, so this call cannot throw and the date built from the clamped
  // day is always valid.
  const int last = DaysInMonth(year, month);
  const auto d = DateToTicks(year, month, ymd.day > last ? last : ymd.day);
  return FromRaw(*d + m_ticks % TimeSpan::TicksPerDay);
}

std::optional<DateTime> DateTime::TryAddYears(int years) const {
  // Bounds the product years * 12. February 29 moved to a common year becomes February 28 through
  // the clamp in TryAddMonths.
  if (years < -10000 || years > 10000) return std::nullopt;
  return TryAddMonths(years * 12);
}

DateTime DateTime::AddMonths(int months) const {
  const auto r = TryAddMonths(months);
  if (!r) ThrowRange("AddMonths out of range");
  return *r;
}

DateTime DateTime::AddYears(int years) const {
  const auto r = TryAddYears(years);
  if (!r) ThrowRange("AddYears out of range");
  return *r;
}

std::optional<DateTime> DateTime::TryFromUnixSeconds(int64_t seconds) {
  // Testing first also keeps the multiplication below within int64_t.
  if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) return std::nullopt;
  return FromRaw(seconds * TimeSpan::TicksPerSecond + kUnixEpochTicks);
}

std::optional<DateTime> DateTime::TryFromUnixMilliseconds(int64_t milliseconds) {
  if (milliseconds < kMinUnixSeconds * 1000 || milliseconds > kMaxUnixSeconds * 1000 + 999) return std::nullopt;
  return FromRaw(milliseconds * TimeSpan::TicksPerMillisecond + kUnixEpochTicks);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  const auto r = TryFromUnixSeconds(seconds);
  if (!r) ThrowRange("Unix seconds out of range");
  return *r;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  const auto r = TryFromUnixMilliseconds(milliseconds);
  if (!r) ThrowRange("Unix milliseconds out of range");
  return *r;
}

// Ticks are never negative, so the division rounds down.
int64_t DateTime::ToUnixSeconds() const {
  // Each side is divided before subtracting. Half a second before the epoch gives 62135596799 -
  // 62135596800 = -1; subtracting first would truncate -0.5 s to 0.
  return m_ticks / TimeSpan::TicksPerSecond - kUnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
  return m_ticks / TimeSpan::TicksPerMillisecond - kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
  const ClockSource& clock = Clock();
  return clock ? clock() : DeviceUtcNow();
}

void DateTime::SetClockSource(ClockSource source) { Clock() = std::move(source); }

}  // namespace engine
