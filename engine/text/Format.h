#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/text/FormatError.h"
#include "engine/text/Number.h"

// Composite formatting as .NET writes it with the invariant culture: "{0}", "{1,5}", "{0,-5}",
// "{0:D2}", "{0:#,0}", "{{" and "}}".
namespace engine::text {

namespace detail {

template <class T>
concept HasFormattedToString = requires(const T& v, std::string_view f) {
  { v.ToString(f) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToString = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToText = requires(const T& v) {
  { ToText(v) } -> std::convertible_to<std::string>;
};

}  // namespace detail

// One argument of a composite format, held by value. Numbers take numeric format strings;
// texts and booleans ("True"/"False") ignore the format; any other type is taken when it has
// `ToString(std::string_view format)`, `ToString()` or a `ToText(value)` found by lookup.
class FormatArg {
 public:
  FormatArg() : kind_(Kind::Text) {}  // an absent argument writes nothing
  FormatArg(std::nullptr_t) : kind_(Kind::Text) {}
  FormatArg(bool value) : kind_(Kind::Text), text_(value ? "True" : "False") {}
  FormatArg(char value) : kind_(Kind::Text), text_(1, value) {}
  FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
  FormatArg(std::string&& value) : kind_(Kind::Text), text_(std::move(value)) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(float value) : kind_(Kind::Float), float_(value) {}

  template <detail::NumberInteger T>
  FormatArg(T value) : kind_(Kind::Integer) {
    if constexpr (std::is_signed_v<T>) {
      negative_ = value < 0;
      const auto wide = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
      magnitude_ = negative_ ? (~wide + 1) : wide;
    } else {
      magnitude_ = static_cast<std::uint64_t>(value);
    }
    bits_ = static_cast<int>(sizeof(T) * 8);
  }

  template <class T>
  requires(!std::is_arithmetic_v<std::remove_cvref_t<T>> && !std::is_same_v<std::remove_cvref_t<T>, FormatArg> &&
           !std::is_convertible_v<const T&, std::string_view> &&
           (detail::HasFormattedToString<T> || detail::HasToString<T> || detail::HasToText<T>)) FormatArg(const T& value)
      : kind_(Kind::Custom) {
    if constexpr (detail::HasFormattedToString<T>) {
      custom_ = [value](std::string_view f) -> std::optional<std::string> { return std::string(value.ToString(f)); };
    } else if constexpr (detail::HasToString<T>) {
      custom_ = [value](std::string_view) -> std::optional<std::string> { return std::string(value.ToString()); };
    } else {
      custom_ = [value](std::string_view) -> std::optional<std::string> { return std::string(ToText(value)); };
    }
  }

  // The argument's text with an item format; no value when the format does not apply.
  std::optional<std::string> Write(std::string_view format) const;

 private:
  enum class Kind { Text, Integer, Double, Float, Custom };
  Kind kind_;
  std::string text_;
  bool negative_ = false;
  std::uint64_t magnitude_ = 0;
  int bits_ = 32;
  double double_ = 0;
  float float_ = 0;
  std::function<std::optional<std::string>(std::string_view)> custom_;
};

// Formats `pattern` with `args`. A bad pattern (unclosed or stray brace, index or alignment
// syntax, an index past the arguments, a format the argument refuses) gives no value.
std::optional<std::string> TryFormatArgs(std::string_view pattern, std::span<const FormatArg> args);
// As TryFormatArgs, but a bad pattern throws FormatError.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... A>
std::optional<std::string> TryFormat(std::string_view pattern, const A&... args) {
  const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
  return TryFormatArgs(pattern, list);
}

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
  const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
  return FormatArgs(pattern, list);
}

}  // namespace engine::text
