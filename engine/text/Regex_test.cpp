/*
 * Exercises matching, replacing and splitting through the public Regex interface, mostly on text
 * with multi-byte characters, where byte, UTF-16 and code point positions could be confused. The
 * last test covers bad patterns and ill-formed input.
 */
#include "engine/text/Regex.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(Regex, WhiteSpaceClassesIncludeTheFullWidthSpace) {
  const Regex onlySpaces("^[\\s\xE3\x80\x80]*$");
  EXPECT_TRUE(onlySpaces.IsMatch(""));
  EXPECT_TRUE(onlySpaces.IsMatch("\xE3\x80\x80 \xE3\x80\x80"));
  EXPECT_TRUE(onlySpaces.IsMatch("\t\xE3\x80\x80"));
  // The literal is split because a hex escape takes in every hex digit after it, and "a" is one.
  EXPECT_FALSE(
      onlySpaces.IsMatch("\xE3\x80\x80"
                         "a"));
  EXPECT_TRUE(Regex::IsMatch("\xE3\x80\x80", "^\\s+$"));
  EXPECT_FALSE(Regex::IsMatch("", "^\\s+$"));
  EXPECT_TRUE(Regex::IsMatch("１２", "^\\d+$"));
  EXPECT_TRUE(Regex::IsMatch("ABC", "^abc$", RegexOptions::IgnoreCase));
}

TEST(Regex, MatchGivesGroupsInCodePoints) {
  const Regex pair("(\\d+)-(?<second>\\d+)");
  const RegexMatch m = pair.Match("あ12-34 5-6");
  ASSERT_TRUE(m.success);
  EXPECT_EQ(m.value, "12-34");
  // The leading character takes three bytes in UTF-8 but counts as one, so the match starts at 1
  // and its second group at 1 + 3 = 4.
  EXPECT_EQ(m.index, 1);
  EXPECT_EQ(m.length, 5);
  EXPECT_EQ(m.Group(1).value, "12");
  EXPECT_EQ(m.Group(2).value, "34");
  EXPECT_EQ(m.Group(2).index, 4);
  EXPECT_FALSE(m.Group(7).success);
  // Starting at code point 2 lands between "1" and "2", so the match begins in the middle of the
  // number.
  EXPECT_EQ(pair.Match("あ12-34 5-6", 2).value, "2-34");
  EXPECT_EQ(pair.Matches("あ12-34 5-6").size(), 2u);
  EXPECT_FALSE(pair.Match("none").success);
  const RegexMatch optional = Regex("a(b)?c").Match("ac");
  EXPECT_TRUE(optional.success);
  EXPECT_FALSE(optional.Group(1).success);
}

TEST(Regex, ReplaceExpandsGroupReferences) {
  const Regex mail("(\\w+)@(?<host>\\w+)");
  EXPECT_EQ(mail.Replace("me@here, you@there", "$2:$1"), "here:me, there:you");
  EXPECT_EQ(mail.Replace("me@here", "${host}/$0/$&/$$"), "here/me@here/me@here/$");
  // The pattern has two groups, so "$9" stays as written, and a backslash has no special meaning
  // in a replacement.
  EXPECT_EQ(mail.Replace("me@here", "$9 ${nope} $ \\1"), "$9 ${nope} $ \\1");
  EXPECT_EQ(Regex("[\\r\\n]").Replace("a\r\nb\n", ""), "ab");
  EXPECT_EQ(Regex("x").Replace("abc", "y"), "abc");
}

TEST(Regex, SplitKeepsEmptyPiecesAndCaptures) {
  EXPECT_EQ(Regex(",\\s*").Split("a, b,,c"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(Regex("(-)").Split("1-2"), (std::vector<std::string>{"1", "-", "2"}));
  EXPECT_EQ(Regex(",").Split("abc"), (std::vector<std::string>{"abc"}));
  EXPECT_EQ(Regex("\\s+").Split("Might A"), (std::vector<std::string>{"Might", "A"}));
}

TEST(Regex, BadPatternsAndInputAreReported) {
  EXPECT_EQ(Regex::TryCreate("("), std::nullopt);
  EXPECT_EQ(Regex::TryCreate("[a-"), std::nullopt);
  EXPECT_THROW(Regex("(?<"), RegexError);
  EXPECT_FALSE(Regex::IsMatch("x", "("));
  // The ill-formed byte becomes one replacement character during conversion, which "." then
  // matches.
  EXPECT_TRUE(
      Regex::IsMatch("a\xFF"
                     "b",
                     "^a.b$"));
}

}  // namespace
}  // namespace engine::text
