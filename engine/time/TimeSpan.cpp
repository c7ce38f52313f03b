/*
 * Builds, combines and prints durations held as one signed 64-bit tick count. Construction and
 * arithmetic check the range before a result is stored, and the throwing forms share
 * ThrowOverflow. For printing, Split turns the count into a sign and magnitudes, and the Format
 * functions work on those parts rather than on raw ticks. TryFormat chooses between a standard
 * form and a custom pattern, and ToString(format) turns its empty result into an exception.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "engine/time/TimeFormatHelpers.h"

namespace engine {
namespace {

// Both divisions truncate toward zero, giving plus and minus 922337203685477, so a millisecond
// count within these limits can be multiplied by 10,000 without overflow.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

[[noreturn]] void ThrowOverflow() { throw std::overflow_error("TimeSpan overflowed"); }

// .NET rounds the double to whole milliseconds, halves away from zero.
TimeSpan Interval(double value, double millis_per_unit) {
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan from NaN");
  // Adding half a unit away from zero lets the truncating cast below do the rounding: 1000.6
  // becomes 1001.1 and then 1001, -0.5 becomes -1.0 and then -1.
  const double millis = value * millis_per_unit + (value >= 0 ? 0.5 : -0.5);
  // The range test must precede the cast, because casting an out-of-range double to int64_t is
  // undefined. The half is already added here, so 922337203685477.0 is rejected while
  // 922337203685476.0 passes. Infinities fail this test too.
  if (!(millis <= static_cast<double>(kMaxMilliseconds)) || !(millis >= static_cast<double>(kMinMilliseconds)))
    ThrowOverflow();
  return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

struct Parts {
  bool negative;
  int64_t days;  // magnitude
  int hours;
  int minutes;
  int seconds;
  int64_t fraction;  // ticks within the second
};

// The quotient is at most 10675199 days in magnitude and the remainder is under one day, so both
// can be negated even for MinValue. One negative tick yields negative = true, zero in every larger
// part and fraction 1.
Parts Split(int64_t ticks) {
  // Split with the sign first so that MinValue never has to be negated.
  int64_t days = ticks / TimeSpan::TicksPerDay;
  int64_t time = ticks % TimeSpan::TicksPerDay;
  if (ticks < 0) {
    days = -days;
    time = -time;
  }
  return Parts{ticks < 0,
               days,
               static_cast<int>(time / TimeSpan::TicksPerHour % 24),
               static_cast<int>(time / TimeSpan::TicksPerMinute % 60),
               static_cast<int>(time / TimeSpan::TicksPerSecond % 60),
               time % TimeSpan::TicksPerSecond};
}

std::string FormatConstant(const Parts& p) {
  std::string out;
  if (p.negative) out += '-';
  if (p.days != 0) {
    out += std::to_string(p.days);
    out += '.';
  }
  time_format::AppendPadded(out, p.hours, 2);
  out += ':';
  time_format::AppendPadded(out, p.minutes, 2);
  out += ':';
  time_format::AppendPadded(out, p.seconds, 2);
  if (p.fraction != 0) {
    out += '.';
    // The padding keeps the place value: 50000 ticks are 5 ms and print as "0050000".
    time_format::AppendPadded(out, p.fraction, 7);
  }
  return out;
}

std::string FormatGeneralShort(const Parts& p) {
  std::string out;
  if (p.negative) out += '-';
  if (p.days != 0) {
    out += std::to_string(p.days);
    out += ':';
  }
  out += std::to_string(p.hours);
  out += ':';
  time_format::AppendPadded(out, p.minutes, 2);
  out += ':';
  time_format::AppendPadded(out, p.seconds, 2);
  if (p.fraction != 0) {
    out += '.';
    // Only trailing zeros go, so 50000 ticks out of seven digits give "005".
    time_format::AppendTrimmedFraction(out, p.fraction, 7);
  }
  return out;
}

// Days and the seven fraction digits are written even when zero, so everything after the day count
// has a fixed width.
std::string FormatGeneralLong(const Parts& p) {
  std::string out;
  if (p.negative) out += '-';
  out += std::to_string(p.days);
  out += ':';
  time_format::AppendPadded(out, p.hours, 2);
  out += ':';
  time_format::AppendPadded(out, p.minutes, 2);
  out += ':';
  time_format::AppendPadded(out, p.seconds, 2);
  out += '.';
  time_format::AppendPadded(out, p.fraction, 7);
  return out;
}

// Each case appends its text and sets len to the bytes it consumed. A bad piece returns false
// after earlier pieces may already have been appended, so the caller must discard out on failure.
bool FormatCustom(const Parts& p, std::string_view format, std::string& out) {
  using namespace time_format;
  std::size_t i = 0;
  while (i < format.size()) {
    const char ch = format[i];
    std::size_t len = 1;
    switch (ch) {
      case 'h':
      case 'm':
      case 's': {
        len = RepeatCount(format, i);
        if (len > 2) return false;
        const int v = ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds;
        AppendPadded(out, v, static_cast<int>(len));
        break;
      }
      case 'd':
        len = RepeatCount(format, i);
        if (len > 8) return false;
        AppendPadded(out, p.days, static_cast<int>(len));
        break;
      case 'f':
        len = RepeatCount(format, i);
        if (len > 7) return false;
        // Keeps the leading len digits, cutting rather than rounding: 50000 with "fff" is 50000 /
        // 10^4 = 5, padded to "005".
        AppendPadded(out, p.fraction / Pow10(7 - static_cast<int>(len)), static_cast<int>(len));
        break;
      case 'F':
        len = RepeatCount(format, i);
        if (len > 7) return false;
        AppendTrimmedFraction(out, p.fraction / Pow10(7 - static_cast<int>(len)), static_cast<int>(len));
        break;
      case '\'':
      case '"':
        if (!AppendQuoted(format, i, out, len)) return false;
        break;
      case '\\':
        if (!AppendEscaped(format, i, out, len)) return false;
        break;
      case '%': {
        if (i + 1 >= format.size() || format[i + 1] == '%') return false;
        const std::size_t n = Utf8Length(format, i + 1);
        // The one-character substring fixes the run length at 1 whatever follows, so "%dd" prints
        // the days twice. Rejecting "%%" above keeps the recursion one level deep.
        if (!FormatCustom(p, format.substr(i + 1, n), out)) return false;
        len = 1 + n;
        break;
      }
      default:
        // Literals must be escaped or quoted in a span pattern.
        return false;
    }
    i += len;
  }
  return true;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
  // Widening before multiplying keeps the sum exact: extreme arguments reach about 7.9e12 seconds.
  // That is beyond the 922337203685 seconds that ticks can hold, so the limit is tested before
  // scaling.
  const int64_t total = static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds;
  if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond) ThrowOverflow();
  m_ticks = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // At most about 1.9e17 for any int arguments: no overflow in 64 bits.
  const int64_t total_ms = (static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
                            static_cast<int64_t>(minutes) * 60 + seconds) *
                               1000 +
                           milliseconds;
  if (total_ms > kMaxMilliseconds || total_ms < kMinMilliseconds) ThrowOverflow();
  m_ticks = total_ms * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1'000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

std::optional<TimeSpan> TimeSpan::TryAdd(TimeSpan other) const {
  int64_t result = 0;
  // The builtin reports overflow through its result, where a plain signed addition would be
  // undefined.
  if (__builtin_add_overflow(m_ticks, other.m_ticks, &result)) return std::nullopt;
  return TimeSpan(result);
}

std::optional<TimeSpan> TimeSpan::TrySubtract(TimeSpan other) const {
  int64_t result = 0;
  if (__builtin_sub_overflow(m_ticks, other.m_ticks, &result)) return std::nullopt;
  return TimeSpan(result);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  const auto r = TryAdd(other);
  if (!r) ThrowOverflow();
  return *r;
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  const auto r = TrySubtract(other);
  if (!r) ThrowOverflow();
  return *r;
}

TimeSpan TimeSpan::Negate() const {
  // The magnitude of INT64_MIN is one more than INT64_MAX, so it has no positive counterpart.
  if (m_ticks == INT64_MIN) ThrowOverflow();
  return TimeSpan(-m_ticks);
}

TimeSpan TimeSpan::Duration() const {
  if (m_ticks == INT64_MIN) ThrowOverflow();
  return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks);
}

std::string TimeSpan::ToString() const { return FormatConstant(Split(m_ticks)); }

std::optional<std::string> TimeSpan::TryFormat(std::string_view format) const {
  const Parts p = Split(m_ticks);
  if (format.empty()) return FormatConstant(p);
  if (time_format::IsOneCharacter(format)) {
    // A single character of several bytes becomes '\0' and so reaches the default case instead of
    // being judged by its first byte.
    switch (format.size() == 1 ? format[0] : '\0') {
      case 'c':
      case 't':
      case 'T': return FormatConstant(p);
      case 'g': return FormatGeneralShort(p);
      case 'G': return FormatGeneralLong(p);
      default: return std::nullopt;  // a lone letter is a standard format; custom needs "%x"
    }
  }
  std::string out;
  if (!FormatCustom(p, format, out)) return std::nullopt;
  return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
  auto r = TryFormat(format);
  if (!r) throw std::invalid_argument("invalid TimeSpan format \"" + std::string(format) + "\"");
  return std::move(*r);
}

}  // namespace engine
