/*
 * Tests AES-256-CBC against a published vector, with random round trips and with input that has to
 * be refused. The vector pins the exact output, while the round trips cover lengths on both sides
 * of block borders. The failure tests look for a part of the error text, so a change of wording in
 * the messages can break them.
 */
#include "engine/crypto/Aes256Cbc.h"

#include "engine/crypto/Hex.h"
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::crypto {
namespace {

Bytes FromHex(std::string_view hex) { return HexDecode(hex).Value(); }

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
TEST(Aes256Cbc, MatchesNistCbcVectorAndAddsAWholePaddingBlock) {
  const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const std::string expected =
      "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
      "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

  Result<Bytes> cipher = Aes256Cbc::Encrypt(key, iv, plain);
  ASSERT_TRUE(cipher) << cipher.Error();
  // The 64 plain bytes fill four blocks, and the padding adds a fifth: 64 + 16 = 80.
  ASSERT_EQ(cipher.Value().size(), 80u);
  // The published vector has no padding, so only the first 64 bytes can be compared.
  EXPECT_EQ(HexEncode(ByteView(cipher.Value()).first(64)), expected);

  Result<Bytes> back = Aes256Cbc::Decrypt(key, iv, cipher.Value());
  ASSERT_TRUE(back) << back.Error();
  EXPECT_EQ(back.Value(), plain);
}

TEST(Aes256Cbc, RoundTripsEveryLengthAroundTheBlockSize) {
  // 0, 16, 32 and 4096 are whole blocks and grow by 16 bytes, so 4096 gives 4112; 15 grows by a
  // single byte to 16.
  for (size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 100u, 4096u}) {
    const Bytes key = RandomBytes(Aes256Cbc::kKeySize);
    const Bytes iv = RandomBytes(Aes256Cbc::kIvSize);
    const Bytes plain = RandomBytes(length);
    Result<Bytes> cipher = Aes256Cbc::Encrypt(key, iv, plain);
    ASSERT_TRUE(cipher) << cipher.Error();
    // The smallest multiple of 16 above the plain length.
    EXPECT_EQ(cipher.Value().size(), (length / 16 + 1) * 16) << length;
    Result<Bytes> back = Aes256Cbc::Decrypt(key, iv, cipher.Value());
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value(), plain) << length;
  }
}

TEST(Aes256Cbc, SameInputWithNewIvGivesNewCipherText) {
  const Bytes key = RandomBytes(32);
  const Bytes plain = ToBytes("{\"a\":\"b c\"}");
  // Key and plain text are the same in both calls, so a difference can come only from the IV.
  Result<Bytes> a = Aes256Cbc::Encrypt(key, RandomBytes(16), plain);
  Result<Bytes> b = Aes256Cbc::Encrypt(key, RandomBytes(16), plain);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.Value(), b.Value());
}

// One row of the table of wrong lengths; errorPart is the text the message must contain. A row has
// only one wrong length, so the message shows which check refused it.
struct BadCase {
  const char* name;
  size_t keySize;
  size_t ivSize;
  size_t cipherSize;
  const char* errorPart;
};

TEST(Aes256Cbc, RejectsWrongLengths) {
  const BadCase cases[] = {
      {"short key", 31, 16, 32, "key must be 32"},
      {"long key", 33, 16, 32, "key must be 32"},
      {"no key", 0, 16, 32, "key must be 32"},
      {"short iv", 32, 15, 32, "IV must be 16"},
      {"long iv", 32, 32, 32, "IV must be 16"},
      {"empty cipher", 32, 16, 0, "empty"},
      {"partial block", 32, 16, 15, "not a multiple of 16"},
      {"block and a bit", 32, 16, 17, "not a multiple of 16"},
  };
  for (const BadCase& c : cases) {
    // The fill values 1, 2 and 3 don't matter, as the calls fail on the sizes before any
    // decryption.
    const Bytes key(c.keySize, 1), iv(c.ivSize, 2), data(c.cipherSize, 3);
    Result<Bytes> r = Aes256Cbc::Decrypt(key, iv, data);
    EXPECT_FALSE(r) << c.name;
    EXPECT_NE(r.Error().find(c.errorPart), std::string::npos) << c.name << ": " << r.Error();
    // Encrypt takes plain text of any length, so it must fail only for the rows with a wrong key
    // or IV length.
    if (c.keySize != 32 || c.ivSize != 16) {
      EXPECT_FALSE(Aes256Cbc::Encrypt(key, iv, data)) << c.name;
    }
  }
}

TEST(Aes256Cbc, DetectsBadPaddingFromTamperingOrAWrongKey) {
  const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const Bytes iv(16, 0x24);
  const Bytes plain(16, 0x41);  // one data block, then a block of sixteen 0x10
  Bytes cipher = Aes256Cbc::Encrypt(key, iv, plain).Value();

  // In CBC a flipped bit of the previous block flips the same bit of the padding byte.
  Bytes tampered = cipher;
  // Byte 15 ends the first cipher block and is XORed into the last byte of the second plain block.
  // The padding byte 0x10 becomes 0x90, which is more than a block of 16 and so is invalid.
  tampered[15] ^= 0x80;
  Result<Bytes> r = Aes256Cbc::Decrypt(key, iv, tampered);
  EXPECT_FALSE(r);
  EXPECT_NE(r.Error().find("bad padding"), std::string::npos) << r.Error();

  Bytes otherKey = key;
  otherKey[0] ^= 1;
  Result<Bytes> wrong = Aes256Cbc::Decrypt(otherKey, iv, cipher);
  // A wrong key can by chance produce a valid padding, such as a last byte of 0x01, so success is
  // accepted as long as the plain text differs.
  EXPECT_TRUE(!wrong || wrong.Value() != plain);

  // The original still opens after the failures (no state is kept between calls).
  EXPECT_EQ(Aes256Cbc::Decrypt(key, iv, cipher).Value(), plain);
}

}  // namespace
}  // namespace engine::crypto
