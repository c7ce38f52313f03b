/*
 * Turns invariant-culture number text into integers, doubles and floats, and answers an empty
 * optional for text that breaks the grammar. The public functions at the end pick a template by
 * result type, and each template trims first and then takes at most one sign. Integers are
 * gathered as an unsigned magnitude under a limit and given their sign afterwards. Floating text
 * is copied without sign or commas into a plain form for std::from_chars, with the position of its
 * leading digit tracked to settle out-of-range results.
 */
#include "engine/text/NumberParse.h"
#include "engine/text/StringOps.h"

#include <charconv>
#include <limits>
#include <string>

namespace engine::text {

namespace {

// Compares bytes, so the locale plays no part and the bytes of a multi-byte UTF-8 space do not
// count as white.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimWhite(std::string_view s) {
  // NULs may end the text, after any trailing white space, as the platform allows; white space
  // after a NUL is refused.
  while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  // The order of the loops matters: for "42", NUL, space, only the space goes, and the NUL left at
  // the end fails the callers' digit checks.
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign and magnitude of an integer text; false when it is not one or the magnitude passes `limit`.
bool ParseIntegerParts(std::string_view text, std::uint64_t limit, bool& negative, std::uint64_t& magnitude) {
  std::string_view s = TrimWhite(text);
  negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  magnitude = 0;
  for (char c : s) {
    if (!IsDigit(c)) return false;
    const auto d = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, so magnitude cannot wrap. With limit 2147483648 and magnitude
    // 214748364, a next digit 8 passes (2147483640 / 10 = 214748364) and a 9 fails (214748363).
    // Needs limit >= 9, or limit - d would wrap.
    if (magnitude > (limit - d) / 10) return false;
    magnitude = magnitude * 10 + d;
  }
  return true;
}

template <class T>
std::optional<T> ParseSigned(std::string_view text) {
  bool negative = false;
  std::uint64_t magnitude = 0;
  const auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  // The limit is one above the maximum because the negative range reaches one further; the next
  // line takes that extra value back for positive text.
  if (!ParseIntegerParts(text, maxPositive + 1, negative, magnitude)) return std::nullopt;
  if (!negative && magnitude > maxPositive) return std::nullopt;
  if (negative) {
    // This magnitude does not fit T as a positive number, so the minimum is returned directly
    // instead of by negation.
    if (magnitude == maxPositive + 1) return std::numeric_limits<T>::min();
    return static_cast<T>(-static_cast<T>(magnitude));
  }
  return static_cast<T>(magnitude);
}

template <class T>
std::optional<T> ParseUnsigned(std::string_view text) {
  bool negative = false;
  std::uint64_t magnitude = 0;
  if (!ParseIntegerParts(text, std::numeric_limits<T>::max(), negative, magnitude)) return std::nullopt;
  if (negative && magnitude != 0) return std::nullopt;  // "-0" is zero
  return static_cast<T>(magnitude);
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
  std::string_view s = TrimWhite(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (EqualsIgnoreCaseAscii(s, "infinity"))
    return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  if (EqualsIgnoreCaseAscii(s, "nan")) return std::numeric_limits<F>::quiet_NaN();

  // Normalised form for from_chars: digits, ".", digits, "e", exponent.
  std::string plain;
  std::size_t i = 0;
  bool anyDigit = false;
  int leadingPosition = 0;  // decimal position of the first non-zero digit relative to the point
  bool seenNonZero = false;
  int integerDigits = 0;
  // A comma counts only after a digit, and group sizes are not checked: "1,5.5" reads as 15.5,
  // ",5" fails.
  while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && anyDigit))) {
    if (s[i] != ',') {
      anyDigit = true;
      // Leading zeros are copied but not counted, so "0012" has two integer digits.
      if (s[i] != '0' || seenNonZero) {
        if (!seenNonZero) leadingPosition = 0;
        seenNonZero = true;
        ++integerDigits;
      }
      plain.push_back(s[i]);
    }
    ++i;
  }
  if (seenNonZero) leadingPosition = integerDigits;
  if (i < s.size() && s[i] == '.') {
    plain.push_back('.');
    ++i;
    int fractionPosition = 0;
    while (i < s.size() && IsDigit(s[i])) {
      --fractionPosition;
      // For "0.001" the first non-zero digit is at -3, giving leadingPosition -2; for "0.5" it is
      // 0, and for "5" it is 1.
      if (!seenNonZero && s[i] != '0') {
        seenNonZero = true;
        leadingPosition = fractionPosition + 1;
      }
      anyDigit = true;
      plain.push_back(s[i++]);
    }
  }
  if (!anyDigit) return std::nullopt;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      expNegative = s[j] == '-';
      ++j;
    }
    // Without a digit here i stays on the "e", and the check for leftover text below refuses
    // inputs such as "1e" and "1e+".
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) {
        if (exponent < 1000000) exponent = exponent * 10 + (s[j] - '0');  // beyond this only 0 or infinity remain
        ++j;
      }
      if (expNegative) exponent = -exponent;
      i = j;
    }
  }
  if (i != s.size()) return std::nullopt;
  // Zero needs no conversion whatever its exponent, and negating F(0) keeps the sign of "-0".
  if (!seenNonZero) return negative ? -F(0) : F(0);
  plain.push_back('e');
  plain.append(std::to_string(exponent));

  F value{};
  const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::general);
  // from_chars reports overflow and underflow with the same error and leaves value untouched, so
  // the direction is worked out from the decimal position: "1e400" gives 1 + 400 > 0, infinity;
  // "1e-400" gives 1 - 400, zero.
  if (r.ec == std::errc::result_out_of_range) {
    const bool overflow = static_cast<long long>(leadingPosition) + exponent > 0;
    value = overflow ? std::numeric_limits<F>::infinity() : F(0);
  } else if (r.ec != std::errc() || r.ptr != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> TryParseInt(std::string_view text) { return ParseSigned<std::int32_t>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return ParseSigned<std::int64_t>(text); }
std::optional<std::uint32_t> TryParseUInt(std::string_view text) { return ParseUnsigned<std::uint32_t>(text); }
std::optional<std::uint64_t> TryParseUInt64(std::string_view text) { return ParseUnsigned<std::uint64_t>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }

}  // namespace engine::text
