/*
 * Checks the UTF conversions with literal samples that go through each encoding and back.
 * Ill-formed rows pin down how many U+FFFD a bad sequence yields, and the decoder, both length
 * counters and the clamped substring are checked against positions and counts worked out by hand.
 */
#include "engine/text/Utf.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(Utf, RoundTripsThroughEveryForm) {
  // The last sample passes its length because a plain C string would stop at the NUL.
  const std::string samples[] = {"", "abc", "あいう", "ｱｲｳ", "Ａ", "😀x🎉", "\xE3\x80\x80", std::string("a\0b", 3)};
  for (const std::string& s : samples) {
    EXPECT_EQ(Utf32ToUtf8(Utf8ToUtf32(s)), s);
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(s)), s);
    EXPECT_TRUE(IsValidUtf8(s));
  }
  EXPECT_EQ(Utf8ToUtf32("a😀"), U"a😀");
  EXPECT_EQ(Utf8ToUtf16("a😀"), u"a😀");
}

TEST(Utf, IllFormedInputBecomesReplacementCharacters) {
  struct Row {
    std::string input;
    std::u32string decoded;
  };
  // A truncated but otherwise possible sequence yields one U+FFFD, while overlong and out-of-range
  // forms yield one per byte. The literals are split because a hex escape would swallow a
  // following "a" or "b".
  const Row rows[] = {
      {"\xFF", U"\uFFFD"},
      {"a\xC3", U"a\uFFFD"},  // truncated sequence at the end
      {"\xC3"
       "a",
       U"\uFFFDa"},  // lead byte without its trail
      {"\x80"
       "b",
       U"\uFFFDb"},                                       // stray trail byte
      {"\xE3\x81", U"\uFFFD"},                            // truncated three-byte sequence
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong form
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Utf8ToUtf32(r.input), r.decoded);
    EXPECT_FALSE(IsValidUtf8(r.input));
    const std::string clean = ToValidUtf8(r.input);
    EXPECT_TRUE(IsValidUtf8(clean));
    EXPECT_EQ(Utf8ToUtf32(clean), r.decoded);
    EXPECT_EQ(CodePointLength(r.input), r.decoded.size());
  }
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf16ToUtf8(u"a" + std::u16string(1, char16_t{0xDC00}) + u"b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Utf32ToUtf8(std::u32string{char32_t{0x110000}, char32_t{0xD800}}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf, LengthsCountCodePointsOrUtf16Units) {
  EXPECT_EQ(CodePointLength(""), 0u);
  EXPECT_EQ(CodePointLength("abc"), 3u);
  EXPECT_EQ(CodePointLength("あいう"), 3u);
  EXPECT_EQ(CodePointLength("😀a"), 2u);
  // The emoji lies above U+FFFF and needs a surrogate pair, so 2 + 1 units.
  EXPECT_EQ(Utf16Length("😀a"), 3u);
  EXPECT_EQ(Utf16Length("あい"), 2u);
}

TEST(Utf, DecodesOneCodePointAtATime) {
  const std::string text = "aあ\xFF😀";
  std::size_t pos = 0;
  EXPECT_EQ(DecodeUtf8(text, pos), U'a');
  EXPECT_EQ(DecodeUtf8(text, pos), U'あ');
  EXPECT_EQ(DecodeUtf8(text, pos), kReplacementChar);
  EXPECT_EQ(DecodeUtf8(text, pos), U'😀');
  // 1 + 3 + 1 + 4 bytes: the bad byte advances the position by just one.
  EXPECT_EQ(pos, text.size());
  EXPECT_EQ(DecodeUtf8(text, pos), kReplacementChar);
  EXPECT_EQ(pos, text.size());
}

TEST(Utf, SubstringByCodePointsIsClamped) {
  EXPECT_EQ(SubstringByCodePoints("aあ😀b", 1, 2), "あ😀");
  EXPECT_EQ(SubstringByCodePoints("aあ😀b", 2), "😀b");
  EXPECT_EQ(SubstringByCodePoints("aあ😀b", 0, 0), "");
  // A start beyond the four code points gives an empty string, not an error.
  EXPECT_EQ(SubstringByCodePoints("aあ😀b", 10, 2), "");
  EXPECT_EQ(SubstringByCodePoints("ab", 1, 100), "b");
}

}  // namespace
}  // namespace engine::text
