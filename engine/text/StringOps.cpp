/*
 * Trims, tests and changes case in UTF-8 text by walking it one code point at a time with
 * DecodeUtf8. The trim functions share two scans that return byte offsets, so what they keep is
 * copied byte for byte. Case mapping goes through MapCase, while the ASCII comparison works on
 * bytes and decodes nothing.
 */
#include "engine/text/StringOps.h"

#include <unicode/uchar.h>

#include "engine/text/Utf.h"

namespace engine::text {

namespace {

// Byte offset just past the leading white space.
std::size_t LeadingEnd(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Decodes on a copy of the offset, so `pos` still points at the first character to keep when
    // the loop stops.
    std::size_t next = pos;
    if (!IsWhiteSpace(DecodeUtf8(text, next))) break;
    pos = next;
  }
  return pos;
}

// Byte offset where the trailing white space begins.
std::size_t TrailingStart(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = DecodeUtf8(text, pos);
    // Scans forward and remembers the end of the last character that is not white space: " a b "
    // gives 4. For blank text it stays 0.
    if (!IsWhiteSpace(cp)) end = pos;
  }
  return end;
}

template <class Map>
std::string MapCase(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t start = pos;
    const char32_t cp = DecodeUtf8(text, pos);
    const char32_t mapped = static_cast<char32_t>(map(static_cast<UChar32>(cp)));
    // Unchanged characters are copied as their original bytes. An ill-formed sequence decodes to
    // the replacement character and is written as that character instead.
    if (mapped == cp && cp != kReplacementChar) {
      out.append(text.substr(start, pos - start));
    } else {
      AppendUtf8(out, mapped);
    }
  }
  return out;
}

}  // namespace

bool IsWhiteSpace(char32_t cp) { return u_isUWhiteSpace(static_cast<UChar32>(cp)) != 0; }

bool IsEmptyOrWhiteSpace(std::string_view text) { return LeadingEnd(text) == text.size(); }

std::string Trim(std::string_view text) {
  const std::size_t start = LeadingEnd(text);
  // For blank text TrailingStart returns 0, so the subtraction below would wrap around; returning
  // early prevents that.
  if (start == text.size()) return {};
  return std::string(text.substr(start, TrailingStart(text) - start));
}

std::string TrimStart(std::string_view text) { return std::string(text.substr(LeadingEnd(text))); }

std::string TrimEnd(std::string_view text) { return std::string(text.substr(0, TrailingStart(text))); }

std::string ToUpperInvariant(std::string_view text) { return MapCase(text, u_toupper); }
std::string ToLowerInvariant(std::string_view text) { return MapCase(text, u_tolower); }

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace engine::text
