/*
 * Holds the last server time, already shifted to UTC+9, beside the real-time counter read when it
 * arrived; Now adds the counter's advance to it, or falls back to the device clock. The day, range
 * and span questions read Now themselves. FromUnixTimeSeconds and Parse bring outside values into
 * the same game time and throw for what the calendar cannot hold, which SetServerTime catches for
 * its own input.
 */
#include "foundation/clock/ServerBasedClientTime.h"

#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// Days since 0001-01-01 of the game day `ticks` lies in; floor division, so it holds for any
// tick count without overflow.
int64_t GameDayIndex(int64_t ticks) {
  const int64_t shifted = ticks - ServerBasedClientTime::kDateChangeTime * TimeSpan::TicksPerHour;
  int64_t day = shifted / TimeSpan::TicksPerDay;
  // Truncation would put small negative ticks in day 0; DateTime::MinValue shifts to -5 h and has
  // to land in day -1.
  if (shifted % TimeSpan::TicksPerDay < 0) --day;
  return day;
}

}  // namespace

DateTime ServerBasedClientTime::Now() const {
  if (_serverTime) {
    const float elapsed = engine::Time::realtimeSinceStartup() - _syncAt;
    return _serverTime->AddSeconds(static_cast<double>(elapsed));
  }
  return DateTime::UtcNow() + OffsetFromUtc;
}

void ServerBasedClientTime::SetServerTime(int64_t serverUnixTime) {
  try {
    _serverTime = FromUnixTimeSeconds(serverUnixTime, true);
  } catch (const std::out_of_range&) {
    engine::Debug::LogError("server time " + std::to_string(serverUnixTime) +
                            " lies outside the calendar; using the device clock");
    _serverTime.reset();
  }
  // Pairs with _serverTime: kept from an earlier sync, it would make Now run ahead by the time
  // between the two.
  _syncAt = engine::Time::realtimeSinceStartup();
}

bool ServerBasedClientTime::IsAheadDateInGame(DateTime time) const {
  return GameDayIndex(Now().Ticks()) > GameDayIndex(time.Ticks());
}

bool ServerBasedClientTime::IsInRange(std::optional<DateTime> start, std::optional<DateTime> end) const {
  const DateTime now = Now();
  if (start && now < *start) return false;
  if (end && *end <= now) return false;
  return true;
}

std::optional<DateTime> ServerBasedClientTime::FromUnixTimeSeconds(int64_t seconds, bool allowNull) const {
  // Comes before the conversion because the marker plus 9 hours lies past year 9999 and would
  // throw.
  if (allowNull && (seconds <= 0 || seconds == MagicNumberOfInf)) return std::nullopt;
  const std::optional<DateTime> utc = DateTime::TryFromUnixSeconds(seconds);
  const std::optional<DateTime> game = utc ? utc->TryAdd(OffsetFromUtc) : std::nullopt;
  if (!game) throw std::out_of_range("Unix time " + std::to_string(seconds) + " lies outside the calendar");
  return game;
}

TimeSpan ServerBasedClientTime::CalcTimeSpanFromNow(std::optional<DateTime> time) const {
  return time ? *time - Now() : TimeSpan::Zero;
}

TimeSpan ServerBasedClientTime::CalcTimeSpanToNow(std::optional<DateTime> time) const {
  return time ? Now() - *time : TimeSpan::Zero;
}

std::optional<DateTime> ServerBasedClientTime::Parse(std::optional<std::string_view> timeStr) const {
  if (!timeStr || timeStr->empty()) return std::nullopt;
  std::optional<TimeSpan> offset;
  const std::optional<DateTime> parsed = DateTime::TryParse(*timeStr, &offset);
  if (!parsed) throw std::invalid_argument("not a date and time: \"" + std::string(*timeStr) + "\"");
  if (!offset) return parsed;
  // A time at +01:00 is moved by 9 - 1 = 8 hours, so its midnight becomes 08:00 game time.
  const std::optional<DateTime> game = parsed->TryAdd(OffsetFromUtc - *offset);
  if (!game) throw std::invalid_argument("date and time outside the calendar: \"" + std::string(*timeStr) + "\"");
  return game;
}
