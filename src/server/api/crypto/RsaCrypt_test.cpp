/*
 * Checks key blocks, signatures, chunked answers and protected secrets with real 1024-bit keys.
 * The signature is verified by calling OpenSSL directly with the exported public key block, so an
 * error shared by signing and packing would not cancel itself out. Most numbers follow from the
 * key size: such a key gives 128-byte signatures and cipher blocks, and OAEP with SHA-1 leaves
 * room for 86 bytes of text in a block. The SecretString test lives here because it needs a key
 * pair.
 */
#include "server/api/crypto/RsaCrypt.h"

#include "engine/crypto/Base64.h"
#include "server/api/crypto/RsaCryptUtil.h"
#include "server/api/crypto/SecretString.h"

#include <gtest/gtest.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

namespace pav::api {
namespace {

constexpr const char* kSecret = "test-sign-K3y9xQ2wZ";  // 19 characters

std::shared_ptr<RsaCrypt> NewRsa() {
  // The first 1024 is the key size in bits, the one given to the builder is its buffer size in
  // bytes.
  auto rsa = RsaCrypt::Generate(1024, std::make_shared<SecretString>(kSecret), "SHA256",
                                std::make_shared<SignatureSourceBuilder>(1024));
  EXPECT_TRUE(rsa) << rsa.Error();
  return std::move(rsa).Value();
}

// Reads one 16-bit big-endian length, so the bytes 00 80 give 128. Both at and at + 1 must lie
// inside the block.
std::uint16_t Be16(const engine::crypto::Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

// Verifies with OpenSSL alone, from the modulus and exponent of the public key block.
bool VerifyIndependently(const engine::crypto::Bytes& keyBlock, const std::string& signedText,
                         const engine::crypto::Bytes& signature) {
  // The lengths stand at offsets 0 and 2, the modulus starts at 4 and the exponent follows
  // directly after it.
  const std::size_t m = Be16(keyBlock, 0);
  const std::size_t e = Be16(keyBlock, 2);
  BIGNUM* n = BN_bin2bn(keyBlock.data() + 4, static_cast<int>(m), nullptr);
  BIGNUM* ex = BN_bin2bn(keyBlock.data() + 4 + m, static_cast<int>(e), nullptr);
  OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
  OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_N, n);
  OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_E, ex);
  // The builder keeps references to n and ex until this call copies their values, so neither may
  // be freed earlier.
  OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(bld);
  EVP_PKEY_CTX* fromCtx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  EVP_PKEY* key = nullptr;
  EVP_PKEY_fromdata_init(fromCtx);
  EVP_PKEY_fromdata(fromCtx, &key, EVP_PKEY_PUBLIC_KEY, params);
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  // key stays null when the import fails, and the short circuit then skips the verification.
  // OpenSSL reports a valid signature with 1, while 0 and negative values mean failure, hence the
  // explicit comparison.
  bool ok = key && EVP_DigestVerifyInit(md, nullptr, EVP_sha256(), nullptr, key) == 1 &&
            EVP_DigestVerify(md, signature.data(), signature.size(),
                             reinterpret_cast<const unsigned char*>(signedText.data()), signedText.size()) == 1;
  EVP_MD_CTX_free(md);
  EVP_PKEY_free(key);
  EVP_PKEY_CTX_free(fromCtx);
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(bld);
  BN_free(n);
  BN_free(ex);
  return ok;
}

TEST(RsaCrypt, BlocksHaveTheirFixedLengthsAndTheSignatureVerifiesIndependently) {
  auto rsa = NewRsa();
  const std::string json = R"({"device":"x","psw":"p"})";
  // 16 bytes become 24 Base64 characters, the nonce length expected below.
  const std::string nonce = engine::crypto::Base64Encode(engine::crypto::Bytes(16, 7));
  auto nonceBlock = RsaCryptUtil::SignAndPackNonce(*rsa, json, nonce);
  auto keyBlock = rsa->ExportPublicKeyComponents();
  ASSERT_TRUE(nonceBlock && keyBlock);
  // The nonce block is 4 + 24 + 128 = 156 bytes and the key block 4 + 128 + 3 = 135. Both divide
  // by 3, so Base64 gives 156 / 3 * 4 = 208 and 135 / 3 * 4 = 180 characters without padding.
  EXPECT_EQ(nonceBlock.Value().size(), 156u);
  EXPECT_EQ(keyBlock.Value().size(), 135u);
  EXPECT_EQ(engine::crypto::Base64Encode(nonceBlock.Value()).size(), 208u);
  EXPECT_EQ(engine::crypto::Base64Encode(keyBlock.Value()).size(), 180u);
  EXPECT_EQ(Be16(nonceBlock.Value(), 0), 24);
  EXPECT_EQ(Be16(nonceBlock.Value(), 2), 128);
  EXPECT_EQ(Be16(keyBlock.Value(), 0), 128);
  EXPECT_EQ(Be16(keyBlock.Value(), 2), 3);
  // The bytes 01 00 01 are the exponent 65537.
  EXPECT_EQ(engine::crypto::Bytes(keyBlock.Value().end() - 3, keyBlock.Value().end()), (engine::crypto::Bytes{1, 0, 1}));
  EXPECT_EQ(engine::crypto::ToString(engine::crypto::ByteView(nonceBlock.Value()).subspan(4, 24)), nonce);

  // The signature starts after 4 length bytes and 24 nonce characters.
  const engine::crypto::Bytes signature(nonceBlock.Value().begin() + 28, nonceBlock.Value().end());
  EXPECT_TRUE(VerifyIndependently(keyBlock.Value(), std::string(kSecret) + "@" + json + "@" + nonce, signature));
  // One extra character before the nonce must break the signature, which shows that the nonce is
  // covered by it.
  EXPECT_FALSE(VerifyIndependently(keyBlock.Value(), std::string(kSecret) + "@" + json + "@x" + nonce, signature));
}

TEST(RsaCrypt, SignedTextLongerThanTheBufferFails) {
  auto rsa = NewRsa();
  // The secret takes 19 bytes, the two separators 2 and the nonce 24, so 979 characters of text
  // fill the 1024-byte buffer exactly. One more must fail.
  EXPECT_TRUE(rsa->Sign(std::string(1024 - 19 - 2 - 24, 'a'), std::string(24, 'n')));
  auto tooLong = rsa->Sign(std::string(1024 - 19 - 2 - 24 + 1, 'a'), std::string(24, 'n'));
  ASSERT_FALSE(tooLong);
  EXPECT_NE(tooLong.Error().find("does not fit"), std::string::npos);
}

TEST(RsaCryptUtil, ChunkedAnswerOpensWithEmptyLinesAndByteOrderMark) {
  auto rsa = NewRsa();
  const std::string json = std::string(R"({"status":{"code":0,"message":"")") + std::string(150, 'z') + "\"}}";
  std::string lines;
  std::string plainLines;
  // 86 bytes is the OAEP limit for this key: 128 - 2 * 20 - 2. The 185-byte text therefore needs
  // three blocks of 86, 86 and 13 bytes.
  for (std::size_t at = 0; at < json.size(); at += 86) {
    auto block = rsa->Encrypt(engine::crypto::AsBytes(std::string_view(json).substr(at, 86)));
    ASSERT_TRUE(block);
    plainLines += engine::crypto::Base64Encode(block.Value()) + "\n";
    lines += engine::crypto::Base64Encode(block.Value()) + "\r\n\n";
  }
  for (const std::string& body : {plainLines, "\xEF\xBB\xBF" + lines}) {
    auto opened = RsaCryptUtil::DecordByChunkedCrypto(*rsa, engine::crypto::AsBytes(body));
    ASSERT_TRUE(opened) << opened.Error();
    EXPECT_EQ(engine::crypto::ToString(opened.Value()), json);
  }
  EXPECT_FALSE(RsaCryptUtil::DecordByChunkedCrypto(*rsa, engine::crypto::AsBytes("not base64!\n")));
  auto other = NewRsa();
  // OAEP checks its own padding structure, so a block made for another key is refused instead of
  // yielding garbage.
  EXPECT_FALSE(RsaCryptUtil::DecordByChunkedCrypto(*other, engine::crypto::AsBytes(plainLines)));
}

TEST(SecretString, ProtectedSecretRestoresAndNonAsciiBecomesQuestionMark) {
  auto rsa = NewRsa();
  // Each of the two Japanese characters takes three UTF-8 bytes but must give a single question
  // mark.
  EXPECT_EQ(SecretString("pass-日本", rsa).Restore().Value(), "pass-??");
  EXPECT_EQ(SecretString("plain").Restore().Value(), "plain");
  SecretString protectedByRsa("pw", rsa);
  EXPECT_TRUE(protectedByRsa.Restore());
  // 200 bytes exceed the 86-byte limit. The constructor cannot return a failure, so it shows up in
  // Restore.
  EXPECT_FALSE(SecretString(std::string(200, 'p'), rsa).Restore());  // too long for one block
}

}  // namespace
}  // namespace pav::api
