/*
 * Works out when a limited counter starts over and takes counter ids apart. HasPassed gets the
 * boundary from NextResetTime and compares it with the game clock, while LastPartAsInt leaves the
 * number to ParseDecimal. Unusable input comes back as an empty optional, so callers can skip one
 * entry and go on.
 */
#include "account/states/shop/LimitReset.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"

using engine::DateTime;

std::optional<DateTime> LimitReset::NextResetTime(std::string_view trigger, int dayOfWeek, int dayOfMonth,
                                                  std::string_view dateTime, DateTime last) {
  if (trigger == "daily") return ClientTime::GetNextBeginningOfDay(last);
  if (trigger == "weekly") {
    // Checked before the cast, which would accept a number that names no day.
    if (dayOfWeek < 0 || dayOfWeek > 6) {
      engine::Debug::LogError("limit reset: day of week out of range: " + std::to_string(dayOfWeek));
      return std::nullopt;
    }
    return ClientTime::GetNextBeginningOfWeek(last, static_cast<engine::DayOfWeek>(dayOfWeek));
  }
  if (trigger == "monthly") {
    try {
      return ClientTime::GetNextBeginningOfMonth(last, dayOfMonth);
    } catch (const std::out_of_range&) {
      engine::Debug::LogError("limit reset: day of month out of range: " + std::to_string(dayOfMonth));
      return std::nullopt;
    }
  }
  if (trigger == "datetime") {
    try {
      return ClientTime::Parse(dateTime);
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("limit reset: unreadable reset date: ") + e.what());
      return std::nullopt;
    }
  }
  // An unknown or empty trigger ends here without a log entry.
  return std::nullopt;
}

bool LimitReset::HasPassed(std::string_view trigger, int dayOfWeek, int dayOfMonth, std::string_view dateTime,
                           DateTime last) {
  const auto reset = NextResetTime(trigger, dayOfWeek, dayOfMonth, dateTime, last);
  // The comparison is strict: with a boundary of 05:00:00 the count still stands at 05:00:00 and
  // is gone at 05:00:01. No boundary means not passed.
  return reset && *reset < ClientTime::Now();
}

std::optional<int> LimitReset::ParseDecimal(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "3a" would read as 3 without the
  // check on ptr.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<int> LimitReset::LastPartAsInt(std::string_view id) {
  const size_t dot = id.rfind('.');
  const std::string_view last = dot == std::string_view::npos ? id : id.substr(dot + 1);
  auto value = ParseDecimal(last);
  if (!value) engine::Debug::LogError("counter id without a decimal number: " + std::string(id));
  return value;
}

// Without a dot, find gives npos and substr keeps the entire text. The result points into the
// caller's string and must not outlive it.
std::string_view LimitReset::FirstPart(std::string_view id) { return id.substr(0, id.find('.')); }
