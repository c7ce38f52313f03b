#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 / UTF-16 / UTF-32 conversions. Text is UTF-8 everywhere; these helpers never fail: an
// ill-formed sequence (or a surrogate or out-of-range code point) decodes as U+FFFD.
namespace engine::text {

inline constexpr char32_t kReplacementChar = U'\uFFFD';
inline constexpr std::size_t kNpos = static_cast<std::size_t>(-1);

// Decodes the code point starting at byte `pos` and advances `pos` past it (by at least one byte).
// At or past the end it answers U+FFFD and leaves `pos` at the end.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of `cp`; surrogates and values above U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

bool IsValidUtf8(std::string_view text);
// The text with every ill-formed sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);

std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Number of code points (an ill-formed sequence counts as the U+FFFD it decodes to).
std::size_t CodePointLength(std::string_view text);
// Number of UTF-16 code units, for callers that count in that unit.
std::size_t Utf16Length(std::string_view text);

// Up to `count` code points from code point `start`; both are clamped to the text.
std::string SubstringByCodePoints(std::string_view text, std::size_t start, std::size_t count = kNpos);

}  // namespace engine::text
