/*
 * Tests the digests, the HMAC functions, the constant-time comparison and the random source.
 * Digests and HMACs are checked against known values, written as lower-case hex, so these tests
 * rely on HexEncode as well. The random bytes can't be compared with fixed values; their tests
 * check sizes and look for results that chance practically rules out.
 */
#include "engine/crypto/Digest.h"

#include "engine/crypto/ConstantTime.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/Hmac.h"
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine::crypto {
namespace {

TEST(Digest, KnownDigests) {
  const std::string abc = "abc";
  // These 56 bytes don't fit one 64-byte block together with the padding byte and the 8-byte
  // length, so SHA-256 has to process a second block.
  const std::string twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
  EXPECT_EQ(Sha256Hex(AsBytes(abc)), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex(AsBytes(twoBlocks)), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(Sha1Hex(AsBytes(abc)), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Sha1Hex({}), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(Md5Hex(AsBytes(abc)), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Digest, RawBytesMatchTheHexForms) {
  // Random data is enough here, since both forms are compared with each other and not with a fixed
  // value.
  const Bytes data = RandomBytes(1000);
  EXPECT_EQ(Sha256(data).size(), 32u);
  EXPECT_EQ(Sha1(data).size(), 20u);
  EXPECT_EQ(Md5(data).size(), 16u);
  EXPECT_EQ(HexEncode(Sha256(data)), Sha256Hex(data));
  EXPECT_EQ(HexEncode(Sha1(data)), Sha1Hex(data));
  EXPECT_EQ(HexEncode(Md5(data)), Md5Hex(data));
}

// One HMAC case: key and message as raw bytes, the expected tag as lower-case hex.
struct MacVector {
  Bytes key;
  Bytes data;
  const char* expected;
};

// RFC 4231 test cases 1-4, 6 and 7 (case 5 is a truncated tag).
TEST(Hmac, Sha256MatchesRfc4231) {
  // The keys lie on both sides of SHA-256's block size of 64 bytes. Shorter ones are filled up
  // with zeros, while the 131-byte ones are hashed first, which is a separate path in HMAC.
  const MacVector vectors[] = {
      {Bytes(20, 0x0b), ToBytes("Hi There"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {ToBytes("Jefe"), ToBytes("what do ya want for nothing?"),
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {Bytes(20, 0xaa), Bytes(50, 0xdd), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {HexDecode("0102030405060708090a0b0c0d0e0f10111213141516171819").Value(), Bytes(50, 0xcd),
       "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      {Bytes(131, 0xaa), ToBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {Bytes(131, 0xaa),
       ToBytes("This is a test using a larger than block-size key and a larger than block-size "
               "data. The key needs to be hashed before being used by the HMAC algorithm."),
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  for (const MacVector& v : vectors) {
    EXPECT_EQ(HexEncode(HmacSha256(v.key, v.data)), v.expected);
  }
}

TEST(Hmac, Sha256OfShortAndEmptyKeys) {
  EXPECT_EQ(HexEncode(HmacSha256(AsBytes("key"), AsBytes("abc"))),
            "9c196e32dc0175f86f4b1cb89289d6619de6bee699e4c378e68309ed97a1a6ab");
  // The empty key must be a key of its own, not "the key of last time".
  EXPECT_EQ(HexEncode(HmacSha256({}, {})), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

// RFC 2202 test cases 1 and 2.
TEST(Hmac, Sha1MatchesRfc2202) {
  EXPECT_EQ(HexEncode(HmacSha1(Bytes(20, 0x0b), AsBytes("Hi There"))), "b617318655057264e28bc0b6fb378c8ef146be00");
  EXPECT_EQ(HexEncode(HmacSha1(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(ConstantTimeEquals, ComparesContentAndLength) {
  const Bytes a = HexDecode("00112233445566778899").Value();
  // The copies differ from a in a single bit, one in the first byte and one in the last, so a
  // comparison that missed either end would be noticed.
  Bytes first = a, last = a;
  first.front() ^= 1;
  last.back() ^= 0x80;
  // The copy has its own storage, so equality must come from the content and not from the address.
  EXPECT_TRUE(ConstantTimeEquals(a, Bytes(a)));
  EXPECT_FALSE(ConstantTimeEquals(a, first));
  EXPECT_FALSE(ConstantTimeEquals(a, last));
  // The first 9 of the 10 bytes match, so only the length tells these two apart.
  EXPECT_FALSE(ConstantTimeEquals(a, ByteView(a).first(9)));
  EXPECT_TRUE(ConstantTimeEquals({}, {}));
  EXPECT_FALSE(ConstantTimeEquals({}, a));
}

TEST(SecureRandom, FillsWholeBuffersWithFreshBytes) {
  EXPECT_TRUE(RandomBytes(0).empty());
  const Bytes a = RandomBytes(32), b = RandomBytes(32);
  ASSERT_EQ(a.size(), 32u);
  // Two independent 32-byte values are equal with probability 2^-256, so a match would mean
  // repeated output.
  EXPECT_NE(a, b);
  // A tail left unfilled would stay zero; 64 zero bytes by chance has probability 2^-512.
  Bytes big(100000, 0);
  FillRandom(big);
  // Only the last 64 bytes are looked at, as a fill that stopped early would leave its gap there.
  EXPECT_FALSE(std::all_of(big.end() - 64, big.end(), [](uint8_t v) { return v == 0; }));
}

}  // namespace
}  // namespace engine::crypto
