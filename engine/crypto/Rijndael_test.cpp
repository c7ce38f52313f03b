/*
 * Checks the block cipher against three independent sources: the FIPS-197 vectors, OpenSSL's AES
 * for the 128-bit block and libmcrypt for the wide blocks. Known answers and random blocks are
 * used, and most comparisons also decrypt the result back to the input. The last two tests cover
 * the calling rules: overlapping buffers and refused sizes.
 */
#include "engine/crypto/Rijndael.h"

#include "engine/crypto/Hex.h"
#include "engine/crypto/McryptOracle.h"
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

namespace engine::crypto {
namespace {

using testing::Mcrypt;

// EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void; a
// refused call is recorded as a failure and the test goes on.
Bytes Encrypt(const Rijndael& cipher, ByteView in) {
  Bytes out(cipher.BlockSize());
  EXPECT_TRUE(cipher.EncryptBlock(in, out));
  return out;
}

Bytes Decrypt(const Rijndael& cipher, ByteView in) {
  Bytes out(cipher.BlockSize());
  EXPECT_TRUE(cipher.DecryptBlock(in, out));
  return out;
}

// With a 128-bit block Rijndael is AES: FIPS-197 appendix C for all three key sizes checks the
// key schedule (including the extra step for Nk = 8) and the round functions.
TEST(Rijndael, MatchesFips197WithA128BitBlock) {
  const Bytes plain = HexDecode("00112233445566778899aabbccddeeff").Value();
  // Keys of 16, 24 and 32 bytes in hex, each with its expected cipher text. They run 10, 12 and 14
  // rounds on the same plain block.
  const std::pair<const char*, const char*> vectors[] = {
      {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
  };
  for (const auto& [key, expected] : vectors) {
    Result<Rijndael> cipher = Rijndael::Create(HexDecode(key).Value(), 16);
    ASSERT_TRUE(cipher) << cipher.Error();
    EXPECT_EQ(HexEncode(Encrypt(cipher.Value(), plain)), expected) << key;
    EXPECT_EQ(Decrypt(cipher.Value(), HexDecode(expected).Value()), plain) << key;
  }
}

TEST(Rijndael, AgreesWithTheLibraryAesOnRandomBlocks) {
  // Fetching returns a reference that this test owns, hence the EVP_CIPHER_free at the end.
  const EVP_CIPHER* aes = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
  ASSERT_NE(aes, nullptr);
  for (int i = 0; i < 20; ++i) {
    const Bytes key = RandomBytes(32), block = RandomBytes(16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    Bytes expected(32);
    int len = 0;
    ASSERT_EQ(EVP_EncryptInit_ex2(ctx, aes, key.data(), nullptr, nullptr), 1);
    ASSERT_EQ(EVP_EncryptUpdate(ctx, expected.data(), &len, block.data(), 16), 1);
    EVP_CIPHER_CTX_free(ctx);
    // The update call writes the one full block. The padding block would come only from the final
    // call, which is not made, so 16 bytes are kept.
    expected.resize(16);
    EXPECT_EQ(Encrypt(Rijndael::Create(key, 16).Value(), block), expected);
  }
  EVP_CIPHER_free(const_cast<EVP_CIPHER*>(aes));
}

// libmcrypt's own known-answer check of its wide-block Rijndael, so the oracle below is sound.
TEST(Rijndael, OracleSelfTestPasses) {
  // Zero is libmcrypt's result for success. The casts are there because its C interface takes a
  // non-const char*.
  EXPECT_EQ(mcrypt_module_self_test(const_cast<char*>("rijndael-256"), nullptr), 0);
  EXPECT_EQ(mcrypt_module_self_test(const_cast<char*>("rijndael-192"), nullptr), 0);
}

// The all-zero known answer of the 256-bit block and key. The published table value is not
// copied in here; libmcrypt, checked above, supplies it.
TEST(Rijndael, AllZeroKnownAnswerWith256BitBlockAndKey) {
  const Bytes zeros(32, 0);
  Result<Rijndael> cipher = Rijndael::Create(zeros, 32);
  ASSERT_TRUE(cipher) << cipher.Error();
  EXPECT_EQ(cipher.Value().Rounds(), 14);
  const std::optional<Bytes> expected = Mcrypt("rijndael-256", "ecb", zeros, {}, zeros, true);
  ASSERT_TRUE(expected.has_value());
  const Bytes got = Encrypt(cipher.Value(), zeros);
  EXPECT_EQ(HexEncode(got), HexEncode(*expected));
  // Catches a cipher that hands its input back, which the round trip below would not notice.
  EXPECT_NE(got, zeros);
  EXPECT_EQ(Decrypt(cipher.Value(), got), zeros);
}

// Wide blocks against libmcrypt: 192-bit (offsets 1, 2, 3) and 256-bit (offsets 1, 3, 4) blocks,
// with every key size libmcrypt accepts for them.
TEST(Rijndael, AgreesWithLibmcryptOnWideBlocks) {
  const std::pair<const char*, size_t> algorithms[] = {{"rijndael-192", 24}, {"rijndael-256", 32}};
  for (const auto& [name, blockSize] : algorithms) {
    for (size_t keySize : {16u, 24u, 32u}) {
      for (int i = 0; i < 10; ++i) {
        const Bytes key = RandomBytes(keySize), block = RandomBytes(blockSize);
        // The empty argument stands in the IV's place, as ECB uses none.
        const std::optional<Bytes> expected = Mcrypt(name, "ecb", key, {}, block, true);
        ASSERT_TRUE(expected.has_value()) << name << " key " << keySize;
        Result<Rijndael> cipher = Rijndael::Create(key, blockSize);
        ASSERT_TRUE(cipher) << cipher.Error();
        // The larger of block and key decides: a 24-byte block with a 16-byte key gives 24 / 4 + 6
        // = 12 rounds, a 32-byte block gives 14 with each key size.
        EXPECT_EQ(cipher.Value().Rounds(), int(std::max(blockSize, keySize) / 4 + 6));
        EXPECT_EQ(Encrypt(cipher.Value(), block), *expected) << name << " key " << keySize;
        EXPECT_EQ(Decrypt(cipher.Value(), *expected), block) << name << " key " << keySize;
      }
    }
  }
}

TEST(Rijndael, EncryptsInPlace) {
  const Result<Rijndael> cipher = Rijndael::Create(RandomBytes(32), 32);
  Bytes block = RandomBytes(32);
  const Bytes original = block;
  // Made with separate buffers first, as the reference for the in-place call. Code that overwrote
  // input bytes it still had to read would differ here.
  const Bytes expected = Encrypt(cipher.Value(), block);
  ASSERT_TRUE(cipher.Value().EncryptBlock(block, block));
  EXPECT_EQ(block, expected);
  ASSERT_TRUE(cipher.Value().DecryptBlock(block, block));
  EXPECT_EQ(block, original);
}

TEST(Rijndael, RejectsBadSizes) {
  // 20 and 64 are whole numbers of 4-byte words, so checking divisibility alone would let them
  // through; 15 and 33 are one byte off accepted sizes.
  for (size_t keySize : {0u, 15u, 20u, 33u, 64u}) {
    Result<Rijndael> r = Rijndael::Create(Bytes(keySize, 1), 32);
    EXPECT_FALSE(r) << keySize;
    EXPECT_NE(r.Error().find("key must be"), std::string::npos);
  }
  for (size_t blockSize : {0u, 8u, 20u, 64u}) {
    EXPECT_FALSE(Rijndael::Create(Bytes(32, 1), blockSize)) << blockSize;
  }
  const Result<Rijndael> cipher = Rijndael::Create(Bytes(32, 1), 32);
  // The 0xEE fill makes a stray write visible in the final comparison.
  Bytes out(32, 0xEE);
  EXPECT_FALSE(cipher.Value().EncryptBlock(Bytes(16), out));
  // One byte short on the output side only, so the output length must be checked separately from
  // the input length.
  EXPECT_FALSE(cipher.Value().DecryptBlock(Bytes(32), std::span<uint8_t>(out).first(31)));
  EXPECT_EQ(out, Bytes(32, 0xEE)) << "output untouched on a refused call";
}

}  // namespace
}  // namespace engine::crypto
