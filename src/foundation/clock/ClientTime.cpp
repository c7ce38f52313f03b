/*
 * Forwards the basic clock questions to one IClientTime object and computes the day, week and
 * month boundaries here. That object and the named timestamps share one resettable static. Week
 * and month boundaries start from GetPrevBeginningOfDay, and each next boundary is stepped from
 * the matching previous one, so the 05:00 rule has to agree across them. Without an origin they
 * follow Now, which SetServerTime can move.
 */
#include "foundation/clock/ClientTime.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/StaticReset.h"
#include "foundation/clock/ServerBasedClientTime.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// One reset drops the clock, with the server time it holds, and the timestamps together; Clock
// then builds a new one.
struct ClockState {
  std::unique_ptr<IClientTime> clientTime;
  std::unordered_map<std::string, DateTime> timestamps;
};

ClockState& State() { return engine::ResettableStatic<ClockState>(); }

constexpr TimeSpan kDateChange{ClientTime::DateChangeTime * TimeSpan::TicksPerHour};

DateTime MonthBoundary(int year, int month, int dayOfMonth) {
  const int day = std::min(dayOfMonth, DateTime::DaysInMonth(year, month));
  return DateTime(year, month, day, ClientTime::DateChangeTime, 0, 0);
}

// The month before or after (year, month).
void StepMonth(int& year, int& month, int by) {
  // Counting months from zero makes the year carry itself: January 2024 less one is 24288 - 1 =
  // 24287, which divides into year 2023 and remainder 11, so December.
  const int index = year * 12 + (month - 1) + by;
  year = index / 12;
  month = index % 12 + 1;
}

}  // namespace

IClientTime& ClientTime::Clock() {
  ClockState& s = State();
  if (!s.clientTime) s.clientTime = std::make_unique<ServerBasedClientTime>();
  return *s.clientTime;
}

DateTime ClientTime::Now() { return Clock().Now(); }
// This weekday turns at midnight, not at 05:00: at 04:00 on a Saturday it is Saturday although the
// game day began on Friday.
engine::DayOfWeek ClientTime::Week() { return Now().DayOfWeek(); }
void ClientTime::SetServerTime(int64_t serverUnixTime) { Clock().SetServerTime(serverUnixTime); }
bool ClientTime::IsAheadDateInGame(DateTime time) { return Clock().IsAheadDateInGame(time); }
bool ClientTime::IsInRange(std::optional<DateTime> start, std::optional<DateTime> end) {
  return Clock().IsInRange(start, end);
}
std::optional<DateTime> ClientTime::FromUnixTimeSeconds(int64_t seconds, bool allowNull) {
  return Clock().FromUnixTimeSeconds(seconds, allowNull);
}
TimeSpan ClientTime::CalcTimeSpanFronNow(std::optional<DateTime> target) { return Clock().CalcTimeSpanFromNow(target); }
TimeSpan ClientTime::CalcTimeSpanToNow(std::optional<DateTime> target) { return Clock().CalcTimeSpanToNow(target); }
std::optional<DateTime> ClientTime::Parse(std::optional<std::string_view> timeStr) { return Clock().Parse(timeStr); }

std::optional<DateTime> ClientTime::ParseIfNull(std::optional<DateTime>& dst, std::optional<std::string_view> timeStr) {
  if (!dst) dst = Parse(timeStr);
  return dst;
}

std::optional<DateTime> ClientTime::TryGetTimestamp(const std::string& key) {
  const auto& timestamps = State().timestamps;
  const auto it = timestamps.find(key);
  if (it == timestamps.end()) return std::nullopt;
  return it->second;
}

void ClientTime::UpdateTimestampByNow(const std::string& key) { State().timestamps.insert_or_assign(key, Now()); }

bool ClientTime::ShouldUpdateTimestamp(const std::string& key, TimeSpan period) {
  const std::optional<DateTime> stored = TryGetTimestamp(key);
  // A key without a stamp is due at once, and a stored one from exactly `period` after its stamp.
  return !stored || Now() - *stored >= period;
}

void ClientTime::ClearTimestamps() { State().timestamps.clear(); }

DateTime ClientTime::GetPrevBeginningOfDay(std::optional<DateTime> origin) {
  const DateTime t = origin.value_or(Now());
  // Floor to the day in ticks, so that an origin before 05:00 on the first calendar day does not
  // need a date before it until the very end (where DateTime reports it as out of range).
  const int64_t shifted = t.Ticks() - kDateChange.Ticks();
  int64_t day = shifted / TimeSpan::TicksPerDay;
  // Division rounds toward zero, so a negative remainder needs one day less: 01:00 on the first
  // day shifts to -4 h, quotient 0, floor -1.
  if (shifted % TimeSpan::TicksPerDay < 0) --day;
  return DateTime(day * TimeSpan::TicksPerDay + kDateChange.Ticks());
}

DateTime ClientTime::GetNextBeginningOfDay(std::optional<DateTime> origin) {
  return GetPrevBeginningOfDay(origin).AddDays(1);
}

DateTime ClientTime::GetPrevBeginningOfWeek(std::optional<DateTime> origin, engine::DayOfWeek dayOfWeek) {
  const DateTime t = origin.value_or(Now());
  const DateTime d = GetPrevBeginningOfDay(t);
  const int shift = static_cast<int>(dayOfWeek) - static_cast<int>(d.DayOfWeek());
  const DateTime w = d.AddTicks(shift * TimeSpan::TicksPerDay);
  // The shift runs from -6 to 6 days, so w may lie ahead: on Wednesday 2024-03-06, Thursday gives
  // March 7, and a week back is February 29.
  return t < w ? w.AddDays(-7) : w;
}

DateTime ClientTime::GetNextBeginningOfWeek(std::optional<DateTime> origin, engine::DayOfWeek dayOfWeek) {
  return GetPrevBeginningOfWeek(origin, dayOfWeek).AddDays(7);
}

DateTime ClientTime::GetPrevBeginningOfMonth(std::optional<DateTime> origin, int dayOfMonth) {
  if (dayOfMonth < 1 || dayOfMonth > 31) throw std::out_of_range("day of month " + std::to_string(dayOfMonth));
  const DateTime t = origin.value_or(Now());
  const DateTime d = GetPrevBeginningOfDay(t);
  int year = d.Year();
  int month = d.Month();
  const DateTime m = MonthBoundary(year, month, dayOfMonth);
  // Strict, unlike the day and week: an origin exactly on the boundary gets the previous month's
  // one.
  if (t > m) return m;
  StepMonth(year, month, -1);
  return MonthBoundary(year, month, dayOfMonth);
}

DateTime ClientTime::GetNextBeginningOfMonth(std::optional<DateTime> origin, int dayOfMonth) {
  const DateTime prev = GetPrevBeginningOfMonth(origin, dayOfMonth);
  int year = prev.Year();
  int month = prev.Month();
  StepMonth(year, month, 1);
  // Clamps the requested day anew instead of reusing prev's, so day 31 goes from April 30 to May
  // 31.
  return MonthBoundary(year, month, dayOfMonth);
}

int64_t ClientTime::ToUnixTimestamp(DateTime dateTime) {
  // Wide tick arithmetic, so a game time within 9 hours of the calendar's start still converts.
  const int64_t utcTicks = dateTime.Ticks() - ServerBasedClientTime::OffsetFromUtc.Ticks();
  const int64_t sinceEpoch = utcTicks - DateTime::kUnixEpochTicks;
  return sinceEpoch / TimeSpan::TicksPerSecond;  // fractions dropped
}
