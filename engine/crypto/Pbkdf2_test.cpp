#include "engine/crypto/Pbkdf2.h"

#include "engine/crypto/Hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine::crypto {
namespace {

struct Vector {
  std::string password;
  std::string salt;
  int iterations;
  size_t length;
  const char* expected;
};

// RFC 6070 (the 16777216-iteration case is left out for time).
TEST(Pbkdf2HmacSha1, MatchesRfc6070) {
  using namespace std::string_literals;
  const Vector vectors[] = {
      {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
      {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
      {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Vector& v : vectors) {
    Result<Bytes> key = Pbkdf2HmacSha1(AsBytes(v.password), AsBytes(v.salt), v.iterations,
                                       v.length);
    ASSERT_TRUE(key) << key.Error();
    EXPECT_EQ(HexEncode(key.Value()), v.expected) << v.password << " / " << v.iterations;
  }
}

TEST(Pbkdf2HmacSha1, LongerOutputExtendsTheShorterOne) {
  // Output blocks are independent, so a 32-byte key begins with the 20-byte one.
  Result<Bytes> shortKey = Pbkdf2HmacSha1(AsBytes("pw"), AsBytes("salt"), 10, 20);
  Result<Bytes> longKey = Pbkdf2HmacSha1(AsBytes("pw"), AsBytes("salt"), 10, 32);
  ASSERT_TRUE(shortKey && longKey);
  ASSERT_EQ(longKey.Value().size(), 32u);
  EXPECT_TRUE(std::equal(shortKey.Value().begin(), shortKey.Value().end(),
                         longKey.Value().begin()));
}

TEST(Pbkdf2HmacSha1, AcceptsEmptyPasswordAndSalt) {
  Result<Bytes> key = Pbkdf2HmacSha1({}, {}, 1, 32);
  ASSERT_TRUE(key) << key.Error();
  EXPECT_EQ(key.Value().size(), 32u);
}

TEST(Pbkdf2HmacSha1, RejectsBadParameters) {
  EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("pw"), AsBytes("salt"), 0, 20));
  EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("pw"), AsBytes("salt"), -5, 20));
  Result<Bytes> empty = Pbkdf2HmacSha1(AsBytes("pw"), AsBytes("salt"), 1, 0);
  EXPECT_FALSE(empty);
  EXPECT_NE(empty.Error().find("length"), std::string::npos);
}

}  // namespace
}  // namespace engine::crypto
