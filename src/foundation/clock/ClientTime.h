#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/clock/IClientTime.h"

// The game clock every time rule is decided on: Japan time (UTC+9), the game day changing at
// 05:00, plus day, week and month boundaries, Unix conversions and named timestamps. An absent
// `origin` stands for Now. Main thread only.
class ClientTime {
 public:
  static constexpr int DateChangeTime = 5;
  static constexpr engine::DateTime UNIX_EPOCH = engine::DateTime::UnixEpoch;

  static engine::DateTime Now();
  static engine::DayOfWeek Week();

  static void SetServerTime(int64_t serverUnixTime);
  static bool IsAheadDateInGame(engine::DateTime time);
  static bool IsInRange(std::optional<engine::DateTime> start, std::optional<engine::DateTime> end);
  static std::optional<engine::DateTime> FromUnixTimeSeconds(int64_t seconds, bool allowNull);
  static engine::TimeSpan CalcTimeSpanFronNow(std::optional<engine::DateTime> target);
  static engine::TimeSpan CalcTimeSpanToNow(std::optional<engine::DateTime> target);
  static std::optional<engine::DateTime> Parse(std::optional<std::string_view> timeStr);
  // Parses into `dst` only while it holds nothing; answers what `dst` then holds.
  static std::optional<engine::DateTime> ParseIfNull(std::optional<engine::DateTime>& dst,
                                                     std::optional<std::string_view> timeStr);

  static std::optional<engine::DateTime> TryGetTimestamp(const std::string& key);
  static void UpdateTimestampByNow(const std::string& key);
  static bool ShouldUpdateTimestamp(const std::string& key, engine::TimeSpan period);
  static void ClearTimestamps();

  // 05:00 of the game day `origin` lies in (an origin at 05:00 exactly is its own beginning).
  static engine::DateTime GetPrevBeginningOfDay(std::optional<engine::DateTime> origin = std::nullopt);
  static engine::DateTime GetNextBeginningOfDay(std::optional<engine::DateTime> origin = std::nullopt);
  // The last 05:00 of `dayOfWeek` at or before `origin`.
  static engine::DateTime GetPrevBeginningOfWeek(std::optional<engine::DateTime> origin, engine::DayOfWeek dayOfWeek);
  static engine::DateTime GetNextBeginningOfWeek(std::optional<engine::DateTime> origin, engine::DayOfWeek dayOfWeek);
  // The last 05:00 of day `dayOfMonth` strictly before `origin`. In a month without that day
  // (31 in April) the month's last day stands in. Throws std::out_of_range for a day outside
  // 1..31.
  static engine::DateTime GetPrevBeginningOfMonth(std::optional<engine::DateTime> origin, int dayOfMonth);
  // The boundary in the month after GetPrevBeginningOfMonth's, with the same stand-in rule.
  static engine::DateTime GetNextBeginningOfMonth(std::optional<engine::DateTime> origin, int dayOfMonth);

  // Whole Unix seconds of a game time (64 bits: dates after 2038 do not wrap).
  static int64_t ToUnixTimestamp(engine::DateTime dateTime);

  // The clock all operations forward to (created on first use).
  static IClientTime& Clock();
};
