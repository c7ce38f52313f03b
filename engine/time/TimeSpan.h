#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed duration in 100-ns ticks, with .NET TimeSpan semantics.
//
// Errors are exceptions, as the .NET rules raise them: a result outside MinValue..MaxValue throws
// std::overflow_error (never wraps), a NaN argument std::invalid_argument, a bad format string
// std::invalid_argument. TryFormat is the non-throwing form for formats.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  static const TimeSpan Zero;
  static const TimeSpan MaxValue;
  static const TimeSpan MinValue;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
  // Throw std::overflow_error when the total lies outside MinValue..MaxValue.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // The value is rounded to the nearest millisecond, halves away from zero, as .NET does.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);

  constexpr int64_t Ticks() const { return m_ticks; }
  // Components, each with the sign of the span (truncated as integer division does).
  constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

  // Throw std::overflow_error on overflow (negating or taking the Duration of MinValue too).
  TimeSpan Add(TimeSpan other) const;
  TimeSpan Subtract(TimeSpan other) const;
  TimeSpan Negate() const;
  TimeSpan Duration() const;
  // Non-throwing forms: empty on overflow.
  std::optional<TimeSpan> TryAdd(TimeSpan other) const;
  std::optional<TimeSpan> TrySubtract(TimeSpan other) const;

  TimeSpan operator+(TimeSpan other) const { return Add(other); }
  TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
  TimeSpan operator-() const { return Negate(); }
  TimeSpan operator+() const { return *this; }
  TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
  TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }

  constexpr bool operator==(const TimeSpan&) const = default;
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The constant form "c": [-][d.]hh:mm:ss[.fffffff].
  std::string ToString() const;
  // Standard formats "c" (also "t", "T" and ""), "g" ([-][d:]h:mm:ss[.FFFFFFF]) and
  // "G" ([-]d:hh:mm:ss.fffffff), or a custom pattern: d..dddddddd, h, hh, m, mm, s, ss,
  // f..fffffff, F..FFFFFFF, '\' escapes, '...' and "..." literals, %x for a lone specifier.
  // Custom patterns print no sign and use the magnitude of each component; every other
  // character must be escaped or quoted (as in .NET), otherwise the format is invalid.
  std::string ToString(std::string_view format) const;  // throws std::invalid_argument
  std::optional<std::string> TryFormat(std::string_view format) const;

 private:
  int64_t m_ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

}  // namespace engine
