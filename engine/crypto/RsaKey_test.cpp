#include "engine/crypto/RsaKey.h"

#include "engine/crypto/Digest.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>

#include <memory>
#include <string>

namespace engine::crypto {
namespace {

// One key pair per test suite: generation is the slow part.
class RsaKeyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    key_ = new RsaKey(RsaKey::Generate().Value());
    other_ = new RsaKey(RsaKey::Generate().Value());
  }
  static void TearDownTestSuite() {
    delete key_;
    delete other_;
  }
  static RsaKey PublicOnly(const RsaKey& key) {
    return RsaKey::FromPublicComponents(key.Modulus(), key.PublicExponent()).Value();
  }

  static RsaKey* key_;
  static RsaKey* other_;
};

RsaKey* RsaKeyTest::key_ = nullptr;
RsaKey* RsaKeyTest::other_ = nullptr;

// x^e mod n with the public components, computed apart from the key object.
Bytes RawPublicOperation(const RsaKey& key, ByteView x) {
  const Bytes n = key.Modulus(), e = key.PublicExponent();
  std::unique_ptr<BIGNUM, decltype(&BN_free)> bn(BN_bin2bn(n.data(), int(n.size()), nullptr), BN_free),
      be(BN_bin2bn(e.data(), int(e.size()), nullptr), BN_free), bx(BN_bin2bn(x.data(), int(x.size()), nullptr), BN_free),
      br(BN_new(), BN_free);
  std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), BN_CTX_free);
  EXPECT_EQ(BN_mod_exp(br.get(), bx.get(), be.get(), bn.get(), ctx.get()), 1);
  Bytes out(n.size());
  EXPECT_EQ(BN_bn2binpad(br.get(), out.data(), int(out.size())), int(out.size()));
  return out;
}

// MGF1 with SHA-1 (PKCS #1 v2.2, B.2.1).
Bytes Mgf1Sha1(ByteView seed, size_t length) {
  Bytes out;
  for (uint32_t counter = 0; out.size() < length; ++counter) {
    Bytes block(seed.begin(), seed.end());
    for (int shift = 24; shift >= 0; shift -= 8) block.push_back(uint8_t(counter >> shift));
    const Bytes h = Sha1(block);
    out.insert(out.end(), h.begin(), h.end());
  }
  out.resize(length);
  return out;
}

TEST_F(RsaKeyTest, GeneratesA1024BitKeyWithExponent65537) {
  EXPECT_TRUE(key_->HasPrivateKey());
  EXPECT_EQ(key_->Bits(), 1024);
  EXPECT_EQ(key_->Size(), 128u);
  EXPECT_EQ(key_->MaxOaepPlainSize(), 86u);
  const Bytes n = key_->Modulus();
  ASSERT_EQ(n.size(), 128u);
  EXPECT_GE(n[0], 0x80);
  EXPECT_EQ(n.back() & 1, 1);
  EXPECT_EQ(key_->PublicExponent(), (Bytes{0x01, 0x00, 0x01}));
  EXPECT_NE(n, other_->Modulus());
}

TEST_F(RsaKeyTest, PublicComponentsRoundTripAndIgnoreLeadingZeros) {
  Bytes paddedN = key_->Modulus();
  paddedN.insert(paddedN.begin(), {0, 0});
  const Bytes paddedE = {0, 1, 0, 1};
  Result<RsaKey> pub = RsaKey::FromPublicComponents(paddedN, paddedE);
  ASSERT_TRUE(pub) << pub.Error();
  EXPECT_FALSE(pub.Value().HasPrivateKey());
  EXPECT_EQ(pub.Value().Modulus(), key_->Modulus());
  EXPECT_EQ(pub.Value().PublicExponent(), key_->PublicExponent());
  EXPECT_EQ(pub.Value().Bits(), 1024);
}

TEST_F(RsaKeyTest, OaepRoundTripsThroughThePublicComponents) {
  const RsaKey pub = PublicOnly(*key_);
  for (size_t length : {0u, 1u, 24u, 86u}) {
    const Bytes plain = RandomBytes(length);
    Result<Bytes> cipher = pub.EncryptOaepSha1(plain);
    ASSERT_TRUE(cipher) << cipher.Error();
    EXPECT_EQ(cipher.Value().size(), 128u);
    Result<Bytes> back = key_->DecryptOaepSha1(cipher.Value());
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value(), plain);
  }
  const Bytes plain = ToBytes("same text");
  EXPECT_NE(pub.EncryptOaepSha1(plain).Value(), pub.EncryptOaepSha1(plain).Value());
}

// Builds an OAEP block by hand (SHA-1, MGF1-SHA-1, empty label) and checks the key opens it:
// proves the padding parameters, not just that the key agrees with itself.
TEST_F(RsaKeyTest, OaepDecryptsAHandBuiltSha1Block) {
  const size_t k = key_->Size(), hLen = 20;
  const Bytes message = ToBytes("hand-built block");
  Bytes db = Sha1({});  // label hash
  db.resize(k - message.size() - hLen - 2, 0);
  db.push_back(0x01);
  db.insert(db.end(), message.begin(), message.end());
  ASSERT_EQ(db.size(), k - hLen - 1);
  const Bytes seed = RandomBytes(hLen);
  Bytes maskedDb = db;
  const Bytes dbMask = Mgf1Sha1(seed, db.size());
  for (size_t i = 0; i < db.size(); ++i) maskedDb[i] ^= dbMask[i];
  Bytes maskedSeed = seed;
  const Bytes seedMask = Mgf1Sha1(maskedDb, hLen);
  for (size_t i = 0; i < hLen; ++i) maskedSeed[i] ^= seedMask[i];
  Bytes em = {0x00};
  em.insert(em.end(), maskedSeed.begin(), maskedSeed.end());
  em.insert(em.end(), maskedDb.begin(), maskedDb.end());

  Result<Bytes> plain = key_->DecryptOaepSha1(RawPublicOperation(*key_, em));
  ASSERT_TRUE(plain) << plain.Error();
  EXPECT_EQ(plain.Value(), message);
}

TEST_F(RsaKeyTest, OaepFailures) {
  const RsaKey pub = PublicOnly(*key_);
  Result<Bytes> tooLong = pub.EncryptOaepSha1(Bytes(87, 1));
  EXPECT_FALSE(tooLong);
  EXPECT_NE(tooLong.Error().find("86"), std::string::npos) << tooLong.Error();

  const Bytes cipher = pub.EncryptOaepSha1(ToBytes("secret")).Value();
  Result<Bytes> noPrivate = pub.DecryptOaepSha1(cipher);
  EXPECT_FALSE(noPrivate);
  EXPECT_NE(noPrivate.Error().find("no private key"), std::string::npos);

  EXPECT_FALSE(other_->DecryptOaepSha1(cipher)) << "wrong key";
  Bytes tampered = cipher;
  tampered[64] ^= 0x01;
  EXPECT_FALSE(key_->DecryptOaepSha1(tampered));
  EXPECT_FALSE(key_->DecryptOaepSha1(Bytes(129, 1)));
  EXPECT_FALSE(key_->DecryptOaepSha1({}));
  EXPECT_FALSE(key_->DecryptOaepSha1(Bytes(128, 0xff))) << "not below the modulus";
}

TEST_F(RsaKeyTest, SignsPkcs1Sha256AndVerifiesWithThePublicKey) {
  const Bytes data = ToBytes("secret@{\"a\":1}@nonce");
  Result<Bytes> signature = key_->SignPkcs1Sha256(data);
  ASSERT_TRUE(signature) << signature.Error();
  ASSERT_EQ(signature.Value().size(), 128u);
  // PKCS #1 v1.5 is deterministic.
  EXPECT_EQ(key_->SignPkcs1Sha256(data).Value(), signature.Value());

  // s^e mod n must be 00 01 FF.. 00, the SHA-256 DigestInfo prefix and the digest.
  const std::string em = HexEncode(RawPublicOperation(*key_, signature.Value()));
  const std::string digestInfo = "3031300d060960864801650304020105000420" + Sha256Hex(data);
  const std::string expected = "0001" + std::string(2 * (128 - 3 - digestInfo.size() / 2), 'f') + "00" + digestInfo;
  EXPECT_EQ(em, expected);

  const RsaKey pub = PublicOnly(*key_);
  EXPECT_TRUE(pub.VerifyPkcs1Sha256(data, signature.Value()));
  EXPECT_TRUE(key_->VerifyPkcs1Sha256(data, signature.Value()));
}

TEST_F(RsaKeyTest, RejectsWrongSignatures) {
  const Bytes data = ToBytes("payload");
  const Bytes signature = key_->SignPkcs1Sha256(data).Value();
  Bytes otherData = data;
  otherData.back() ^= 1;
  Bytes tampered = signature;
  tampered[10] ^= 0x40;
  EXPECT_FALSE(key_->VerifyPkcs1Sha256(otherData, signature));
  EXPECT_FALSE(key_->VerifyPkcs1Sha256(data, tampered));
  EXPECT_FALSE(other_->VerifyPkcs1Sha256(data, signature));
  EXPECT_FALSE(key_->VerifyPkcs1Sha256(data, ByteView(signature).first(127)));
  EXPECT_FALSE(key_->VerifyPkcs1Sha256(data, {}));
  Result<Bytes> unsigned_ = PublicOnly(*key_).SignPkcs1Sha256(data);
  EXPECT_FALSE(unsigned_);
  EXPECT_NE(unsigned_.Error().find("no private key"), std::string::npos);
}

TEST_F(RsaKeyTest, PrivateKeyExportsAndImportsAsDerAndPem) {
  const Bytes cipher = key_->EncryptOaepSha1(ToBytes("kept")).Value();

  Result<Bytes> der = key_->PrivateKeyDer();
  ASSERT_TRUE(der) << der.Error();
  Result<RsaKey> fromDer = RsaKey::FromPrivateKeyDer(der.Value());
  ASSERT_TRUE(fromDer) << fromDer.Error();
  EXPECT_TRUE(fromDer.Value().HasPrivateKey());
  EXPECT_EQ(fromDer.Value().Modulus(), key_->Modulus());
  EXPECT_EQ(ToString(fromDer.Value().DecryptOaepSha1(cipher).Value()), "kept");

  Result<std::string> pem = key_->PrivateKeyPem();
  ASSERT_TRUE(pem) << pem.Error();
  EXPECT_EQ(pem.Value().rfind("-----BEGIN PRIVATE KEY-----", 0), 0u);
  Result<RsaKey> fromPem = RsaKey::FromPrivateKeyPem(pem.Value());
  ASSERT_TRUE(fromPem) << fromPem.Error();
  EXPECT_EQ(fromPem.Value().SignPkcs1Sha256(cipher).Value(), key_->SignPkcs1Sha256(cipher).Value());
}

TEST_F(RsaKeyTest, RejectsBadKeyInput) {
  const Bytes der = key_->PrivateKeyDer().Value();
  const std::string pem = key_->PrivateKeyPem().Value();
  EXPECT_FALSE(RsaKey::FromPrivateKeyDer({}));
  EXPECT_FALSE(RsaKey::FromPrivateKeyDer(ByteView(der).first(der.size() / 2)));
  EXPECT_FALSE(RsaKey::FromPrivateKeyDer(RandomBytes(300)));
  EXPECT_FALSE(RsaKey::FromPrivateKeyPem(""));
  EXPECT_FALSE(RsaKey::FromPrivateKeyPem(pem.substr(0, pem.size() / 2)));
  EXPECT_FALSE(RsaKey::FromPrivateKeyPem(ToString(der))) << "DER is not PEM";
  EXPECT_FALSE(PublicOnly(*key_).PrivateKeyDer());
  EXPECT_FALSE(PublicOnly(*key_).PrivateKeyPem());

  const Bytes n = key_->Modulus();
  Bytes evenN = n;
  evenN.back() &= 0xFE;
  EXPECT_FALSE(RsaKey::FromPublicComponents({}, Bytes{1, 0, 1}));
  EXPECT_FALSE(RsaKey::FromPublicComponents(Bytes(128, 0), Bytes{1, 0, 1}));
  EXPECT_FALSE(RsaKey::FromPublicComponents(evenN, Bytes{1, 0, 1}));
  EXPECT_FALSE(RsaKey::FromPublicComponents(n, {}));
  EXPECT_FALSE(RsaKey::FromPublicComponents(n, Bytes{0, 1}));
  EXPECT_FALSE(RsaKey::FromPublicComponents(n, Bytes{1, 0, 0}));

  EXPECT_FALSE(RsaKey::Generate(256));
  EXPECT_FALSE(RsaKey::Generate(1 << 20));
}

TEST_F(RsaKeyTest, MovedFromKeyIsEmptyAndFailsCleanly) {
  RsaKey source = RsaKey::FromPrivateKeyDer(key_->PrivateKeyDer().Value()).Value();
  RsaKey target = std::move(source);
  EXPECT_TRUE(target.HasPrivateKey());
  EXPECT_EQ(target.Modulus(), key_->Modulus());
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is what is tested.
  EXPECT_TRUE(source.IsEmpty());
  EXPECT_FALSE(source.HasPrivateKey());
  EXPECT_TRUE(source.Modulus().empty());
  EXPECT_EQ(source.Bits(), 0);
  EXPECT_FALSE(source.EncryptOaepSha1(ToBytes("x")));
  EXPECT_FALSE(source.SignPkcs1Sha256(ToBytes("x")));
  EXPECT_FALSE(source.VerifyPkcs1Sha256(ToBytes("x"), Bytes(128, 0)));
  EXPECT_FALSE(source.PrivateKeyDer());

  RsaKey empty;
  empty = std::move(target);
  EXPECT_TRUE(empty.VerifyPkcs1Sha256(ToBytes("x"), key_->SignPkcs1Sha256(ToBytes("x")).Value()));
}

}  // namespace
}  // namespace engine::crypto
