/*
 * Decodes, encodes and measures UTF-8 and converts it to and from UTF-16 and UTF-32. Nearly
 * everything is built on DecodeUtf8, which advances a byte offset, and AppendUtf8, which writes
 * one code point. Ill-formed input becomes U+FFFD rather than an error; only IsValidUtf8 reports
 * it.
 */
#include "engine/text/Utf.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace engine::text {

namespace {

// Surrogates, 0xD800 to 0xDFFF, are reserved for UTF-16 pairs and have no valid UTF-8 form.
bool IsScalar(char32_t cp) { return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF); }

}  // namespace

// Reads the code point at `pos` and moves `pos` past it. An ill-formed sequence also moves it by
// at least one byte, which is what lets the callers' loops end.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) {
    pos = text.size();
    return kReplacementChar;
  }
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size() > INT32_MAX ? INT32_MAX : text.size());
  auto i = static_cast<int32_t>(pos);
  UChar32 c = 0;
  U8_NEXT_OR_FFFD(s, i, length, c);
  pos = static_cast<std::size_t>(i);
  return static_cast<char32_t>(c);
}

void AppendUtf8(std::string& out, char32_t cp) {
  // The macro below does no checking of its own, so values that cannot be encoded are replaced
  // first.
  if (!IsScalar(cp)) cp = kReplacementChar;
  uint8_t buffer[U8_MAX_LENGTH];
  int32_t n = 0;
  U8_APPEND_UNSAFE(buffer, n, static_cast<UChar32>(cp));
  out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

bool IsValidUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    // This macro signals ill-formed input with a negative value, so a real U+FFFD in the text
    // still counts as valid.
    if (c < 0) return false;
  }
  return true;
}

std::string ToValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) AppendUtf8(out, DecodeUtf8(text, pos));
  return out;
}

std::u32string Utf8ToUtf32(std::string_view text) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is an upper bound and the string does
  // not grow again.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8(text, pos));
  return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) AppendUtf8(out, cp);
  return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = DecodeUtf8(text, pos);
    // Code points from 0x10000 up need two units: U+1F600 becomes 0xD83D 0xDE00.
    if (cp >= 0x10000) {
      out.push_back(static_cast<char16_t>(U16_LEAD(cp)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(cp)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    // An unpaired surrogate is read as U+FFFD, so the output is still valid UTF-8.
    U16_NEXT_OR_FFFD(text.data(), i, length, c);
    AppendUtf8(out, static_cast<char32_t>(c));
  }
  return out;
}

std::size_t CodePointLength(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) DecodeUtf8(text, pos);
  return n;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t n = 0;
  // Counts the units Utf8ToUtf16 would produce, without building the string.
  for (std::size_t pos = 0; pos < text.size();) n += DecodeUtf8(text, pos) >= 0x10000 ? 2 : 1;
  return n;
}

// A start past the end gives an empty string, and a count that is too large stops at the end of
// the text. Ill-formed bytes in the range come out as U+FFFD, so the result can differ from the
// source bytes.
std::string SubstringByCodePoints(std::string_view text, std::size_t start, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < start && pos < text.size(); ++i) DecodeUtf8(text, pos);
  std::string out;
  for (std::size_t i = 0; i < count && pos < text.size(); ++i) AppendUtf8(out, DecodeUtf8(text, pos));
  return out;
}

}  // namespace engine::text
