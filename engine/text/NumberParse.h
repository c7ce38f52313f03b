#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Number parsing with the invariant culture's rules. Integers: optional white space
// (tab, line feed, vertical tab, form feed, carriage return, space) around an optional sign and
// decimal digits; no group separators; out of range is a failure. Doubles and floats: the same
// white space and sign, digits with "," group separators in the integer part, an optional "."
// fraction and an optional exponent, or "NaN" / "Infinity" (any case); a value beyond the type's
// range is an infinity and one below it zero, as the platform does.
namespace engine::text {

std::optional<std::int32_t> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<std::uint32_t> TryParseUInt(std::string_view text);
std::optional<std::uint64_t> TryParseUInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);

}  // namespace engine::text
