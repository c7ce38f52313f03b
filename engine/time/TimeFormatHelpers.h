#pragma once

// Small helpers shared by the DateTime and TimeSpan pattern code. Internal to engine/time.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::time_format {

int64_t Pow10(int n);

// Appends the decimal digits of a non-negative value, left-padded with zeros to `width`.
void AppendPadded(std::string& out, int64_t value, int width);

// Appends a fraction of `digits` digits with its trailing zeros dropped; nothing when it is 0.
// Returns whether anything was appended.
bool AppendTrimmedFraction(std::string& out, int64_t value, int digits);

// How often format[pos] repeats from pos on.
std::size_t RepeatCount(std::string_view format, std::size_t pos);

// Bytes of the UTF-8 sequence starting at pos (1 for ASCII or a stray byte), never past the end.
std::size_t Utf8Length(std::string_view text, std::size_t pos);

// True when the format is one UTF-16 unit (one character of the BMP): such a format names a
// standard format, never a custom pattern, whatever its byte length.
bool IsOneCharacter(std::string_view format);

// A quoted literal starting at format[pos] (the quote): appends its text, backslash escapes
// inside it applied, and sets `consumed` to its length including both quotes. False when the
// closing quote is missing.
bool AppendQuoted(std::string_view format, std::size_t pos, std::string& out, std::size_t& consumed);

// A backslash at format[pos] and the character after it. False when nothing follows.
bool AppendEscaped(std::string_view format, std::size_t pos, std::string& out, std::size_t& consumed);

}  // namespace engine::time_format
