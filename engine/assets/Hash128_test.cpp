/*
 * Checks parsing, printing, validity, ordering and MD5 results of Hash128 against fixed values.
 */
#include "engine/assets/Hash128.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Hash128, ParsesAndWritesThirtyTwoHexDigits) {
  auto h = Hash128::Parse("0123456789ABCDEFfedcba9876543210");
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h->ToString(), "0123456789abcdeffedcba9876543210");
  EXPECT_EQ(h->Bytes()[0], 0x01);
  EXPECT_EQ(h->Bytes()[15], 0x10);
  EXPECT_TRUE(h->IsValid());
  // These cover empty text, 4, 31 and 33 digits, and 32 characters with a non-digit last or first,
  // so both the length test and the digit test in Parse are exercised.
  for (const char* bad : {"", "0123", "0123456789abcdeffedcba987654321", "0123456789abcdeffedcba98765432100",
                          "0123456789abcdeffedcba987654321g", " 123456789abcdeffedcba9876543210"}) {
    EXPECT_FALSE(Hash128::Parse(bad).has_value()) << bad;
  }
  EXPECT_FALSE(Hash128().IsValid());
  EXPECT_EQ(Hash128().ToString(), std::string(32, '0'));
}

TEST(Hash128, ComputesMd5OfContent) {
  EXPECT_EQ(Hash128::Compute({}).ToString(), "d41d8cd98f00b204e9800998ecf8427e");
  std::string abc = "abc";
  EXPECT_EQ(Hash128::Compute({reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size()}).ToString(),
            "900150983cd24fb0d6963f7d28e17f72");
  // Ordering compares bytes from the front, so the first byte decides here: 0x00 against 0x10.
  EXPECT_LT(*Hash128::Parse("00000000000000000000000000000001"), *Hash128::Parse("10000000000000000000000000000000"));
}

}  // namespace
}  // namespace engine
