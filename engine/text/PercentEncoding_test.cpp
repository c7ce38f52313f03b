/*
 * Checks the encoder against fixed strings and the decoder by round trip, then covers malformed
 * escapes and the form variant. The round trips feed encoder output straight to the decoder, so a
 * failure there can come from either side.
 */
#include "engine/text/PercentEncoding.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

struct EncodeCase {
  // A std::string can carry an embedded zero byte, which the "%00x" case builds with an explicit
  // length.
  std::string input;
  std::string expected;
};

TEST(PercentEncodingTest, EncodesEverythingOutsideTheUnreservedSet) {
  const std::vector<EncodeCase> cases = {
      {"", ""},
      {"AZaz09-_.~", "AZaz09-_.~"},
      {"a b", "a%20b"},
      {"a+b=c&d", "a%2Bb%3Dc%26d"},
      {"/?#[]@!$'()*,;%", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%25"},
      {"\n\t", "%0A%09"},
      {std::string("\0x", 2), "%00x"},
      {"\xC3\xA9", "%C3%A9"},                              // e with acute accent, two UTF-8 bytes
      {"\xE6\x97\xA5\xE6\x9C\xAC", "%E6%97%A5%E6%9C%AC"},  // two CJK characters
      {"\xFF", "%FF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentEncode(c.input), c.expected) << c.input;
  }
}

TEST(PercentEncodingTest, DecodeInvertsEncodeForEveryByte) {
  std::string all;
  // The counter is an int because an unsigned char would wrap to 0 before reaching 256.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const auto decoded = PercentDecode(PercentEncode(all));
  EXPECT_TRUE(decoded.Ok());
  EXPECT_EQ(decoded.bytes, all);
}

TEST(PercentEncodingTest, DecodeAcceptsLowerCaseAndKeepsPlusUnlessAsked) {
  // The escaped plus and the bare one both come out as "+" here; in the next check only the bare
  // one turns into a space.
  EXPECT_EQ(PercentDecode("%c3%a9%2b+").bytes, "\xC3\xA9++");
  EXPECT_EQ(PercentDecode("a+b%2B", true).bytes, "a b+");
}

TEST(PercentEncodingTest, InvalidEscapesAreReportedAndCopiedThrough) {
  // In "%%41" the first "%" is followed by "%", which is no hex digit, so it is copied and "%41"
  // still decodes to "A".
  const std::vector<EncodeCase> cases = {
      {"%", "%"}, {"ab%4", "ab%4"}, {"%G1x", "%G1x"}, {"%%41", "%A"}, {"%4%41", "%4A"},
  };
  for (const auto& c : cases) {
    const auto decoded = PercentDecode(c.input);
    EXPECT_FALSE(decoded.Ok()) << c.input;
    EXPECT_EQ(decoded.bytes, c.expected) << c.input;
  }
  EXPECT_EQ(PercentDecode("ab%4").error.value_or(""), "invalid percent escape at offset 2");
}

TEST(PercentEncodingTest, FormEncodingJoinsPairsInOrder) {
  EXPECT_EQ(FormUrlEncode({}), "");
  EXPECT_EQ(FormUrlEncode({{"b", "2"}, {"a", "1"}}), "b=2&a=1");
  // The pair with empty name and value still writes its "=", which gives the lone "=" between the
  // separators.
  EXPECT_EQ(FormUrlEncode({{"na me", "x&y=z"}, {"", ""}, {"t", "\xC3\xA9~+"}}), "na+me=x%26y%3Dz&=&t=%C3%A9~%2B");
}

TEST(PercentEncodingTest, FormEncodingDecodesBackWithPlusAsSpace) {
  const std::string value = "a b+c&d=e%";
  const std::string encoded = FormUrlEncode({{"k", value}});
  // Confirms the two-character prefix before the next line strips it and decodes the value alone.
  ASSERT_EQ(encoded.substr(0, 2), "k=");
  EXPECT_EQ(PercentDecode(encoded.substr(2), true).bytes, value);
}

}  // namespace
}  // namespace engine::text
