#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Number texts as the invariant culture writes them: standard formats ("D5", "N0", "F2", "E2",
// "G", "P0", "X8", "R") and custom formats ("#,0", "0.##", "+#;-#;0"). The default format of a
// double or float is its shortest round-trip text ("0.1", "1E+20", "-0").
namespace engine::text {

namespace detail {

std::optional<std::string> FormatInteger(bool negative, std::uint64_t magnitude, int bits, bool isSigned,
                                         std::string_view format);
std::optional<std::string> FormatDouble(double value, std::string_view format);
std::optional<std::string> FormatFloat(float value, std::string_view format);
[[noreturn]] void ThrowBadNumberFormat(std::string_view format);

template <class T>
concept NumberInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                        !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

template <NumberInteger T>
std::optional<std::string> FormatIntegerOf(T value, std::string_view format) {
  if constexpr (std::is_signed_v<T>) {
    const bool negative = value < 0;
    // Magnitude computed in unsigned arithmetic, so the minimum value has no overflow.
    const auto wide = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    const std::uint64_t magnitude = negative ? (~wide + 1) : wide;
    return FormatInteger(negative, magnitude, static_cast<int>(sizeof(T) * 8), true, format);
  } else {
    return FormatInteger(false, static_cast<std::uint64_t>(value), static_cast<int>(sizeof(T) * 8), false, format);
  }
}

}  // namespace detail

// Text of a number with a .NET format string; an empty format is the default ("G").
// TryToText answers no value for a bad format; ToText throws FormatError.
template <detail::NumberInteger T>
std::optional<std::string> TryToText(T value, std::string_view format) {
  return detail::FormatIntegerOf(value, format);
}
inline std::optional<std::string> TryToText(double value, std::string_view format) {
  return detail::FormatDouble(value, format);
}
inline std::optional<std::string> TryToText(float value, std::string_view format) {
  return detail::FormatFloat(value, format);
}

template <class T>
requires detail::NumberInteger<T> || std::same_as<T, double> || std::same_as<T, float> std::string ToText(
    T value, std::string_view format = {}) {
  auto text = TryToText(value, format);
  if (!text) detail::ThrowBadNumberFormat(format);
  return std::move(*text);
}

}  // namespace engine::text
