/*
 * Converts between raw bytes and percent-escaped text, and writes name/value pairs as form data.
 * PercentEncode and FormUrlEncode both go through AppendEncoded and differ only in how a space
 * comes out. PercentDecode reverses either form, given the matching plusIsSpace, and keeps going
 * after a bad escape so the caller gets the bytes and the first error together.
 */
#include "engine/text/PercentEncoding.h"

namespace engine::text {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
         c == '~';
}

// Returns 0 to 15, or -1 for a character that is not a hex digit; PercentDecode relies on the
// negative value to spot a bad escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

void AppendEncoded(std::string& out, std::string_view bytes, bool spaceAsPlus) {
  for (char ch : bytes) {
    // The unsigned value keeps the shift below in range: byte 0xC3 gives digits 12 and 3, so
    // "%C3", where a negative char would index outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out.push_back(ch);
    } else if (spaceAsPlus && c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
}

}  // namespace

std::string PercentEncode(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  AppendEncoded(out, bytes, false);
  return out;
}

PercentDecoded PercentDecode(std::string_view text, bool plusIsSpace) {
  PercentDecoded result;
  result.bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // A digit missing at the end of the text counts as invalid too, so "%4" takes the same path
      // as "%G1".
      const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
      const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
      if (high < 0 || low < 0) {
        if (!result.error) {
          result.error = "invalid percent escape at offset " + std::to_string(i);
        }
        // Only the "%" is consumed, so the next characters are read afresh: "%4%41" gives "%", "4"
        // and then "A".
        result.bytes.push_back(c);
        continue;
      }
      result.bytes.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else if (plusIsSpace && c == '+') {
      result.bytes.push_back(' ');
    } else {
      result.bytes.push_back(c);
    }
  }
  return result;
}

std::string FormUrlEncode(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Any earlier pair has written at least "=", so a non-empty buffer means a separator is due,
    // even after a pair with empty name and value.
    if (!out.empty()) out.push_back('&');
    AppendEncoded(out, name, true);
    out.push_back('=');
    AppendEncoded(out, value, true);
  }
  return out;
}

}  // namespace engine::text
