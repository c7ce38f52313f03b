/*
 * Checks the AES envelope from outside: its length, its fresh salt and IV, its refusal of damaged
 * input, and its work with a shared KeyAhead. The tests seal with one object and often open with
 * another, which shows that the password and the envelope are enough. Expected sizes and cut
 * points follow from a 32-byte salt and a 16-byte IV, so they change together with the values in
 * Make.
 */
#include "server/api/crypto/AesCrypt.h"

#include "server/api/crypto/SecretString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pav::api {
namespace {

// No KeyAhead is given, so an object from here derives a key during each Encrypt call.
AesCrypt Make(const char* password) { return AesCrypt(std::make_shared<SecretString>(password), 256, 32, 10000); }

TEST(AesCrypt, EnvelopeLengthIsSaltIvAndPaddedBlocks) {
  const AesCrypt aes = Make("pw-local-1");
  struct Case {
    std::size_t plain;
    std::size_t envelope;
  };
  // The header takes 32 + 16 = 48 bytes, and padding adds 1 to 16 more to the text. So 32 bytes
  // grow to 48 and give 96, 31 grow to 32 and give 80, 0 grow to 16 and give 64, and 16 grow to 32
  // and give 80.
  for (const Case& c : {Case{32, 96}, Case{31, 80}, Case{0, 64}, Case{16, 80}}) {
    auto sealed = aes.Encrypt(std::string(c.plain, 'x'));
    ASSERT_TRUE(sealed) << sealed.Error();
    EXPECT_EQ(sealed.Value().size(), c.envelope) << c.plain;
  }
}

TEST(AesCrypt, TwoSealsOfOneTextDifferAndBothOpen) {
  const AesCrypt aes = Make("pw-local-1");
  const std::string json = R"({"quest_id":1001,"deck":3})";
  auto a = aes.Encrypt(json);
  auto b = aes.Encrypt(json);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.Value(), b.Value());
  EXPECT_NE(std::vector<std::uint8_t>(a.Value().begin(), a.Value().begin() + 48),
            std::vector<std::uint8_t>(b.Value().begin(), b.Value().begin() + 48));  // new salt and IV
  for (const auto* sealed : {&a, &b}) {
    auto plain = aes.Decrypt(sealed->Value());
    ASSERT_TRUE(plain) << plain.Error();
    EXPECT_EQ(engine::crypto::ToString(plain.Value()), json);
  }
}

TEST(AesCrypt, DamagedOrForeignEnvelopesFail) {
  const AesCrypt aes = Make("pw-local-1");
  auto sealed = aes.Encrypt(std::string("{\"a\":1}"));
  ASSERT_TRUE(sealed);
  // No tag guards the envelope: a wrong key can pass the padding check (about 1 in 256), but
  // never gives the text back.
  auto foreign = Make("another-password").Decrypt(sealed.Value());
  EXPECT_TRUE(!foreign || engine::crypto::ToString(foreign.Value()) != "{\"a\":1}");
  EXPECT_FALSE(aes.Decrypt(engine::crypto::ByteView(sealed.Value().data(), 47)));  // shorter than the header
  EXPECT_FALSE(aes.Decrypt(engine::crypto::ByteView(sealed.Value().data(), 48)));  // no cipher text
  // The 7-byte text fills one 16-byte block, so dropping the last byte leaves 15, which is not a
  // whole block.
  EXPECT_FALSE(aes.Decrypt(engine::crypto::ByteView(sealed.Value().data(), sealed.Value().size() - 1)));
}

// As the transport uses it: a new AesCrypt for every request, one KeyAhead for them all, and the
// password replaced at login.
TEST(AesCrypt, KeysPreparedAheadSealAsUsualAndOnlyForTheirOwnPassword) {
  // The 32 has to equal the saltLen passed below, or SaltAndKey would bypass this object and the
  // test would not exercise it.
  auto ahead = std::make_shared<engine::crypto::KeyAhead>(32);
  auto first = std::make_shared<SecretString>("pw-before-login");
  std::vector<engine::crypto::Bytes> salts;
  for (int i = 0; i < 3; ++i) {
    auto sealed = AesCrypt(first, 256, 32, 10000, ahead).Encrypt(std::string("{\"n\":1}"));
    ASSERT_TRUE(sealed) << sealed.Error();
    // Opened by an object without a KeyAhead, so the key has to come from the salt in the
    // envelope.
    auto plain = Make("pw-before-login").Decrypt(sealed.Value());
    ASSERT_TRUE(plain) << plain.Error();
    EXPECT_EQ(engine::crypto::ToString(plain.Value()), "{\"n\":1}");
    // The salt is the first 32 bytes. Comparing neighbours below shows that a prepared salt is not
    // handed out twice in a row.
    salts.emplace_back(sealed.Value().begin(), sealed.Value().begin() + 32);
  }
  EXPECT_NE(salts[0], salts[1]);
  EXPECT_NE(salts[1], salts[2]);
  // The shared KeyAhead was last used with the first password, so a key prepared for that one must
  // not seal this message.
  auto second = std::make_shared<SecretString>("pw-after-login");
  auto sealed = AesCrypt(second, 256, 32, 10000, ahead).Encrypt(std::string("{}"));
  ASSERT_TRUE(sealed) << sealed.Error();
  auto opened = Make("pw-after-login").Decrypt(sealed.Value());
  ASSERT_TRUE(opened) << opened.Error();
  EXPECT_EQ(engine::crypto::ToString(opened.Value()), "{}");
  auto foreign = Make("pw-before-login").Decrypt(sealed.Value());
  EXPECT_TRUE(!foreign || engine::crypto::ToString(foreign.Value()) != "{}");
}

TEST(AesCrypt, NoPasswordFailsBeforeAnythingIsSealed) {
  const AesCrypt aes(nullptr, 256, 32, 10000);
  auto sealed = aes.Encrypt(std::string("{}"));
  ASSERT_FALSE(sealed);
  // The message comes from DeriveKey and reaches the caller through SaltAndKey and Encrypt.
  EXPECT_NE(sealed.Error().find("password"), std::string::npos);
}

}  // namespace
}  // namespace pav::api
