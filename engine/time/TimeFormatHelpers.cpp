/*
 * Supplies the building blocks for date patterns: padded numbers, fractions, letter runs and
 * literal text. Text is appended to the caller's string, and positions are byte offsets that must
 * lie inside the pattern. Utf8Length keeps multi-byte characters whole for the escape helpers.
 */
#include "engine/time/TimeFormatHelpers.h"

namespace engine::time_format {

int64_t Pow10(int n) {
  int64_t r = 1;
  for (int i = 0; i < n; ++i) r *= 10;
  return r;
}

void AppendPadded(std::string& out, int64_t value, int width) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

// With value 451230 and 7 digits, one zero is dropped and "045123" is appended. A zero value
// appends nothing and returns false.
bool AppendTrimmedFraction(std::string& out, int64_t value, int digits) {
  while (digits > 0 && value % 10 == 0) {
    value /= 10;
    --digits;
  }
  if (digits == 0) return false;
  AppendPadded(out, value, digits);
  return true;
}

std::size_t RepeatCount(std::string_view format, std::size_t pos) {
  std::size_t n = 1;
  while (pos + n < format.size() && format[pos + n] == format[pos]) ++n;
  return n;
}

std::size_t Utf8Length(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t n = 1;
  if (lead >= 0xF0) {
    n = 4;
  } else if (lead >= 0xE0) {
    n = 3;
  } else if (lead >= 0xC0) {
    n = 2;
  }
  // A character cut off by the end of the text counts only the bytes present.
  return pos + n <= text.size() ? n : text.size() - pos;
}

// On failure out may already hold part of the literal, and consumed is left unset.
bool AppendQuoted(std::string_view format, std::size_t pos, std::string& out, std::size_t& consumed) {
  const char quote = format[pos];
  std::size_t i = pos + 1;
  while (i < format.size()) {
    const char c = format[i];
    if (c == quote) {
      consumed = i + 1 - pos;
      return true;
    }
    if (c == '\\') {
      if (i + 1 >= format.size()) return false;
      const std::size_t n = Utf8Length(format, i + 1);
      out.append(format.substr(i + 1, n));
      i += 1 + n;
      continue;
    }
    out += c;
    ++i;
  }
  return false;
}

bool AppendEscaped(std::string_view format, std::size_t pos, std::string& out, std::size_t& consumed) {
  if (pos + 1 >= format.size()) return false;
  const std::size_t n = Utf8Length(format, pos + 1);
  out.append(format.substr(pos + 1, n));
  consumed = 1 + n;
  return true;
}

bool IsOneCharacter(std::string_view format) {
  return !format.empty() && format.size() <= 3 && Utf8Length(format, 0) == format.size();
}

}  // namespace engine::time_format
