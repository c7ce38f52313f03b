#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

// When a limited counter (shop purchases, gacha draws) counted at `last` starts again, by its
// trigger: "daily" (next 05:00), "weekly" (next 05:00 of dayOfWeek, 0 Sunday), "monthly" (next
// 05:00 of dayOfMonth; a day the month lacks falls on its last day), "datetime" (the fixed date
// text). None for another trigger, an unparsable date or a day outside its range (logged).
class LimitReset {
 public:
  static std::optional<engine::DateTime> NextResetTime(std::string_view trigger, int dayOfWeek, int dayOfMonth,
                                                       std::string_view dateTime, engine::DateTime last);
  // Whether a counter counted at `last` has been reset by now.
  static bool HasPassed(std::string_view trigger, int dayOfWeek, int dayOfMonth, std::string_view dateTime,
                        engine::DateTime last);
  // The decimal int after the last "."; none (logged) when it is not a whole decimal number.
  static std::optional<int> LastPartAsInt(std::string_view id);
  // The text before the first ".".
  static std::string_view FirstPart(std::string_view id);
  // A whole decimal int (sign allowed); none otherwise.
  static std::optional<int> ParseDecimal(std::string_view text);
};
