/*
 * Tests the Base64 and the hex conversions, both for exact text and for round trips. The tables of
 * bad input pair a text with a part of the expected message, so they check which rule refused it
 * and not only that it failed.
 */
#include "engine/crypto/Base64.h"

#include "engine/crypto/Hex.h"
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::crypto {
namespace {

// RFC 4648 §10.
TEST(Base64, MatchesRfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, text] : vectors) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), text);
    Result<Bytes> decoded = Base64Decode(text);
    ASSERT_TRUE(decoded) << text << ": " << decoded.Error();
    EXPECT_EQ(ToString(decoded.Value()), plain);
  }
}

TEST(Base64, UsesTheStandardAlphabetAndRoundTripsEveryByte) {
  // The bits of fb ff bf split into the 6-bit values 62, 63, 62, 63, the two characters in which
  // the URL-safe alphabet differs.
  EXPECT_EQ(Base64Encode(HexDecode("fbffbf").Value()), "+/+/");
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  const std::string text = Base64Encode(all);
  // Neither line breaks nor the URL-safe '-' and '_' may appear, even in a text of 344 characters.
  EXPECT_EQ(text.find_first_of("\r\n-_"), std::string::npos);
  EXPECT_EQ(Base64Decode(text).Value(), all);
  for (size_t length : {1u, 2u, 3u, 16u, 128u, 1000u}) {
    const Bytes data = RandomBytes(length);
    const std::string encoded = Base64Encode(data);
    EXPECT_EQ(encoded.size(), (length + 2) / 3 * 4);
    EXPECT_EQ(Base64Decode(encoded).Value(), data);
  }
}

TEST(Base64, RejectsInvalidText) {
  // The length is checked before the characters, so "Zm9v\n" fails as 5 characters, while
  // "Zm9v\nZm9" has 8 and gets as far as the newline. The row with the NUL passes its length
  // explicitly, as the string would otherwise end at "Zm".
  const std::pair<std::string, const char*> cases[] = {
      {"Zg=", "multiple of 4"},
      {"Zm9vY", "multiple of 4"},
      {"Z===", "'=' before the end"},
      {"=Zm9", "'=' before the end"},
      {"Zm=v", "'=' before the end"},
      {"Zm9v\n", "multiple of 4"},
      {"Zm9v\nZm9", "code 10"},
      {"Zm 9", "code 32"},
      {"Zm-_", "'-'"},
      {"Zm9\xC3", "code 195"},
      {std::string("Zm\0v", 4), "code 0"},
  };
  for (const auto& [text, errorPart] : cases) {
    Result<Bytes> r = Base64Decode(text);
    EXPECT_FALSE(r) << text;
    EXPECT_NE(r.Error().find(errorPart), std::string::npos) << text << ": " << r.Error();
  }
}

TEST(Hex, EncodesLowerCaseAndDecodesBothCases) {
  EXPECT_EQ(HexEncode(Bytes{0x00, 0xff, 0xab, 0x10}), "00ffab10");
  EXPECT_EQ(HexEncode({}), "");
  EXPECT_EQ(HexDecode("00FFab10").Value(), (Bytes{0x00, 0xff, 0xab, 0x10}));
  EXPECT_TRUE(HexDecode("").Value().empty());
}

TEST(Hex, RejectsInvalidText) {
  // "abc" and "12 34" have an odd length; the others have an even one and fail on a character,
  // such as the 'x' in "0x12".
  for (const char* text : {"abc", "zz", "0x12", "12 34", "1g"}) {
    Result<Bytes> r = HexDecode(text);
    EXPECT_FALSE(r) << text;
    EXPECT_FALSE(r.Error().empty()) << text;
  }
}

}  // namespace
}  // namespace engine::crypto
