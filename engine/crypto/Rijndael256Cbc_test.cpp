/*
 * Compares the CBC code with libmcrypt on aligned, zero-padded and PKCS #7 data, then tries
 * crafted padding, altered inputs and wrong lengths. The oracle is given data that the test has
 * already padded, so cipher and padding are both checked against an independent result. Zero
 * padding doubles as a way to encrypt hand-made blocks unchanged.
 */
#include "engine/crypto/Rijndael256Cbc.h"

#include "engine/crypto/McryptOracle.h"
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::crypto {
namespace {

using testing::Mcrypt;

// Gives 0 to bound - 1. The slight bias of the modulo does not matter for picking test lengths,
// but bound must not be 0.
uint32_t RandomBelow(uint32_t bound) {
  uint32_t v = 0;
  FillRandom(std::span<uint8_t>(reinterpret_cast<uint8_t*>(&v), sizeof(v)));
  return v % bound;
}

// Random keys, IVs and lengths in whole blocks, both directions, against libmcrypt's
// "rijndael-256" in CBC mode (which leaves padding to the caller, like our zero padding on
// aligned data).
TEST(Rijndael256Cbc, AgreesWithLibmcryptInBothDirections) {
  for (int i = 0; i < 40; ++i) {
    const Bytes key = RandomBytes(32), iv = RandomBytes(32);
    // The first two rounds fix the length at 0 and 32 bytes, so the empty and the single-block
    // case run every time; the others take 1 to 24 blocks.
    const Bytes plain = RandomBytes(32 * (i < 2 ? size_t(i) : 1 + RandomBelow(24)));

    Result<Bytes> ours = Rijndael256Cbc::Encrypt(key, iv, plain, RijndaelPadding::Zeros);
    ASSERT_TRUE(ours) << ours.Error();
    const std::optional<Bytes> theirs = Mcrypt("rijndael-256", "cbc", key, iv, plain, true);
    ASSERT_TRUE(theirs.has_value());
    EXPECT_EQ(ours.Value(), *theirs) << "length " << plain.size();

    // Decryption is crossed: libmcrypt opens our cipher text and our code opens theirs, so a
    // mistake mirrored in our two directions cannot cancel itself out.
    const std::optional<Bytes> theirsBack = Mcrypt("rijndael-256", "cbc", key, iv, ours.Value(), false);
    ASSERT_TRUE(theirsBack.has_value());
    EXPECT_EQ(*theirsBack, plain);
    Result<Bytes> oursBack = Rijndael256Cbc::Decrypt(key, iv, *theirs, RijndaelPadding::Zeros);
    ASSERT_TRUE(oursBack) << oursBack.Error();
    EXPECT_EQ(oursBack.Value(), plain);
  }
}

TEST(Rijndael256Cbc, ZeroPaddingFillsTheLastBlockAndDecryptionKeepsIt) {
  const Bytes key = RandomBytes(32), iv = RandomBytes(32);
  for (size_t length : {1u, 31u, 33u, 63u}) {
    const Bytes plain = RandomBytes(length);
    Bytes padded = plain;
    // Rounds up to whole blocks: 31 becomes 32, and 33 becomes (33 + 31) / 32 * 32 = 64.
    padded.resize((length + 31) / 32 * 32, 0);
    Result<Bytes> cipher = Rijndael256Cbc::Encrypt(key, iv, plain, RijndaelPadding::Zeros);
    ASSERT_TRUE(cipher) << cipher.Error();
    EXPECT_EQ(cipher.Value(), Mcrypt("rijndael-256", "cbc", key, iv, padded, true).value());
    EXPECT_EQ(Rijndael256Cbc::Decrypt(key, iv, cipher.Value(), RijndaelPadding::Zeros).Value(), padded);
  }
  EXPECT_TRUE(Rijndael256Cbc::Encrypt(key, iv, {}, RijndaelPadding::Zeros).Value().empty());
  EXPECT_TRUE(Rijndael256Cbc::Decrypt(key, iv, {}, RijndaelPadding::Zeros).Value().empty());
}

TEST(Rijndael256Cbc, Pkcs7PadsTo32ByteBlocksAndRoundTrips) {
  const Bytes key = RandomBytes(32), iv = RandomBytes(32);
  for (size_t length : {0u, 1u, 31u, 32u, 33u, 100u}) {
    const Bytes plain = RandomBytes(length);
    // Runs from 1 to 32 and is never 0: length 100 gives 28, while lengths 0 and 32 each give a
    // full 32.
    const size_t padLength = 32 - length % 32;
    Bytes padded = plain;
    padded.resize(length + padLength, static_cast<uint8_t>(padLength));
    Result<Bytes> cipher = Rijndael256Cbc::Encrypt(key, iv, plain, RijndaelPadding::Pkcs7);
    ASSERT_TRUE(cipher) << cipher.Error();
    EXPECT_EQ(cipher.Value(), Mcrypt("rijndael-256", "cbc", key, iv, padded, true).value()) << length;
    Result<Bytes> back = Rijndael256Cbc::Decrypt(key, iv, cipher.Value(), RijndaelPadding::Pkcs7);
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value(), plain) << length;
  }
}

TEST(Rijndael256Cbc, RejectsBadPadding) {
  const Bytes key = RandomBytes(32), iv = RandomBytes(32);
  // Two blocks of 0x41 with some bytes replaced, counted back from the end: {0, v} sets byte 63
  // and {2, v} sets byte 61.
  auto lastBlock = [](std::initializer_list<std::pair<size_t, uint8_t>> bytes) {
    Bytes block(64, 0x41);
    for (const auto& [fromEnd, value] : bytes) block[block.size() - 1 - fromEnd] = value;
    return block;
  };
  Bytes fullPad(64, 0x41);
  std::fill(fullPad.begin() + 32, fullPad.end(), 0x20);
  const std::pair<const char*, Bytes> cases[] = {
      {"pad byte 0", lastBlock({{0, 0x00}})},
      {"pad byte above the block", lastBlock({{0, 0x21}})},
      {"pad byte 255", lastBlock({{0, 0xFF}})},
      {"inconsistent pad bytes", lastBlock({{0, 0x03}, {1, 0x03}, {2, 0x02}})},
      {"inconsistent far byte",
       [&] {
         // Byte 32 is the first byte of the padding block, so the check has to go all the way to i
         // = 31 to notice it.
         Bytes b = fullPad;
         b[32] = 0x1F;
         return b;
       }()},
  };
  for (const auto& [name, plainWithPad] : cases) {
    // Zero padding adds nothing to aligned data, so this encrypts the crafted blocks as they are.
    const Bytes cipher = Rijndael256Cbc::Encrypt(key, iv, plainWithPad, RijndaelPadding::Zeros).Value();
    Result<Bytes> r = Rijndael256Cbc::Decrypt(key, iv, cipher, RijndaelPadding::Pkcs7);
    EXPECT_FALSE(r) << name;
    // Matching the message shows that the padding check refused the data, not one of the length
    // checks.
    EXPECT_NE(r.Error().find("bad padding"), std::string::npos) << name << ": " << r.Error();
  }
  // The same block without the change must pass, which pins the upper limit at 32 inclusive.
  const Bytes cipher = Rijndael256Cbc::Encrypt(key, iv, fullPad, RijndaelPadding::Zeros).Value();
  EXPECT_EQ(Rijndael256Cbc::Decrypt(key, iv, cipher, RijndaelPadding::Pkcs7).Value(), Bytes(32, 0x41))
      << "a whole block of 0x20 is valid";
}

// Decryption may fail on the padding or return other bytes, so either outcome passes. With the
// changed IV the padding stays intact and only bit 0 of the first plain byte flips.
TEST(Rijndael256Cbc, TamperedTextOrWrongKeyNeverGivesThePlainText) {
  const Bytes key = RandomBytes(32), iv = RandomBytes(32);
  const Bytes plain = RandomBytes(70);
  const Bytes cipher = Rijndael256Cbc::Encrypt(key, iv, plain, RijndaelPadding::Pkcs7).Value();
  Bytes tampered = cipher;
  // The 70 bytes pad to 96. Changing byte 40 scrambles the second plain block and flips one bit of
  // byte 72, which lies in the padding (bytes 70 to 95).
  tampered[40] ^= 0x01;
  Bytes otherKey = key;
  otherKey[31] ^= 0x01;
  Bytes otherIv = iv;
  otherIv[0] ^= 0x01;
  for (const auto& [k, v, c] :
       {std::tuple{key, iv, tampered}, std::tuple{otherKey, iv, cipher}, std::tuple{key, otherIv, cipher}}) {
    Result<Bytes> r = Rijndael256Cbc::Decrypt(k, v, c, RijndaelPadding::Pkcs7);
    EXPECT_TRUE(!r || r.Value() != plain);
  }
}

TEST(Rijndael256Cbc, RejectsWrongLengths) {
  struct Case {
    const char* name;
    size_t key, iv, data;
    RijndaelPadding padding;
    const char* errorPart;
  };
  const Case cases[] = {
      {"AES-sized key", 16, 32, 32, RijndaelPadding::Zeros, "key must be 32"},
      {"long key", 33, 32, 32, RijndaelPadding::Zeros, "key must be 32"},
      {"AES-sized IV", 32, 16, 32, RijndaelPadding::Pkcs7, "IV must be 32"},
      {"partial block", 32, 32, 31, RijndaelPadding::Zeros, "not a multiple of 32"},
      {"block and a bit", 32, 32, 33, RijndaelPadding::Pkcs7, "not a multiple of 32"},
      {"empty with PKCS #7", 32, 32, 0, RijndaelPadding::Pkcs7, "empty"},
  };
  for (const Case& c : cases) {
    const Bytes key(c.key, 1), iv(c.iv, 2), data(c.data, 3);
    Result<Bytes> r = Rijndael256Cbc::Decrypt(key, iv, data, c.padding);
    EXPECT_FALSE(r) << c.name;
    EXPECT_NE(r.Error().find(c.errorPart), std::string::npos) << c.name << ": " << r.Error();
    // Only the key and IV rows apply to Encrypt, which takes data of any length and would accept
    // the other rows.
    if (c.key != 32 || c.iv != 32) {
      EXPECT_FALSE(Rijndael256Cbc::Encrypt(key, iv, data, c.padding)) << c.name;
    }
  }
}

}  // namespace
}  // namespace engine::crypto
