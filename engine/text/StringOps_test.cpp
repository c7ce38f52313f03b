/*
 * Pins down which characters count as white space, what trimming keeps and how casing treats
 * letters without a simple counterpart.
 */
#include "engine/text/StringOps.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(StringOps, WhiteSpaceIncludesTheIdeographicSpace) {
  for (char32_t cp : {U' ', U'\t', U'\n', U'\r', U'\u00A0', U'\u2003', U'\u3000', U'\u0085'}) EXPECT_TRUE(IsWhiteSpace(cp));
  // U+200B is named a zero width space but lacks the White_Space property.
  for (char32_t cp : {U'a', U'\u200B', U'あ', U'_'}) EXPECT_FALSE(IsWhiteSpace(cp));
  EXPECT_TRUE(IsEmptyOrWhiteSpace(""));
  EXPECT_TRUE(IsEmptyOrWhiteSpace("\xE3\x80\x80 \t\xE3\x80\x80"));
  EXPECT_FALSE(
      IsEmptyOrWhiteSpace("\xE3\x80\x80"
                          "a"));
}

TEST(StringOps, TrimRemovesWhiteSpaceAtTheEnds) {
  EXPECT_EQ(Trim("\xE3\x80\x80 a b\xE3\x80\x80\t"), "a b");
  EXPECT_EQ(TrimStart("  a  "), "a  ");
  EXPECT_EQ(TrimEnd("  a  "), "  a");
  EXPECT_EQ(Trim(" \xE3\x80\x80 "), "");
  EXPECT_EQ(Trim("x"), "x");
  EXPECT_EQ(Trim(" \xFF "), "\xFF");  // ill-formed bytes are kept, not lost
}

TEST(StringOps, InvariantCasingIsOneToOne) {
  // The upper-case form of "ß" is two letters, so a one-to-one mapping leaves it alone.
  EXPECT_EQ(ToUpperInvariant("post äß"), "POST Äß");
  // Sigma becomes "σ" even at the end of a word, because no context is considered.
  EXPECT_EQ(ToLowerInvariant("GET ÀΣ"), "get àσ");
  EXPECT_EQ(ToUpperInvariant("ａｂ あｱ"), "ＡＢ あｱ");
}

}  // namespace
}  // namespace engine::text
