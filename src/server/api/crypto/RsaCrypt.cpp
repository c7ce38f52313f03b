/*
 * Wraps one RSA key pair for encryption, decryption, signing and export of the public half.
 * Generate makes the key first and then moves it into a new object, whereas the plain constructor
 * leaves the object without one. Sign has the shared SignatureSourceBuilder assemble the text and
 * signs the view it gets back, while ExportPublicKeyComponents hands modulus and exponent to
 * RsaCryptUtil for packing.
 */
#include "server/api/crypto/RsaCrypt.h"

#include "server/api/crypto/RsaCryptUtil.h"

namespace pav::api {

using engine::crypto::Bytes;
using engine::crypto::ByteView;
using BytesResult = engine::crypto::Result<Bytes>;

engine::crypto::Result<std::shared_ptr<RsaCrypt>> RsaCrypt::Generate(int keySize,
                                                                     std::shared_ptr<const ISecretString> secret,
                                                                     std::string hashAlgoName,
                                                                     std::shared_ptr<SignatureSourceBuilder> builder) {
  using R = engine::crypto::Result<std::shared_ptr<RsaCrypt>>;
  auto key = engine::crypto::RsaKey::Generate(keySize);
  if (!key) return R::Fail("the RSA key pair could not be made: " + key.Error());
  auto rsa = std::make_shared<RsaCrypt>(std::move(secret), std::move(hashAlgoName), std::move(builder));
  rsa->algorithm_ = std::move(key).Value();
  return R::Ok(std::move(rsa));
}

RsaCrypt::RsaCrypt(std::shared_ptr<const ISecretString> secret, std::string hashAlgoName,
                   std::shared_ptr<SignatureSourceBuilder> builder)
    : secret_(std::move(secret)), hashAlgoName_(std::move(hashAlgoName)), signatureSourceBuilder_(std::move(builder)) {}

BytesResult RsaCrypt::Encrypt(ByteView bytes) const { return algorithm_.EncryptOaepSha1(bytes); }

BytesResult RsaCrypt::Decrypt(ByteView bytes) const { return algorithm_.DecryptOaepSha1(bytes); }

BytesResult RsaCrypt::Sign(std::string_view plainText, std::string_view nonce) const {
  // The hash name is checked here and not in Generate, so an object with another name can still
  // encrypt and decrypt.
  if (hashAlgoName_ != "SHA256") return BytesResult::Fail("unsupported signature hash " + hashAlgoName_);
  if (!secret_ || !signatureSourceBuilder_) return BytesResult::Fail("no signing secret has been set");
  // Build returns a view into the builder's buffer, so the lock has to last until the signature is
  // made. Released earlier, another RsaCrypt sharing the builder could overwrite the text being
  // signed.
  std::lock_guard lock(signatureSourceBuilder_->Lock());
  auto source = signatureSourceBuilder_->Build(*secret_, nonce, plainText);
  if (!source) return BytesResult::Fail(source.Error());
  return algorithm_.SignPkcs1Sha256(source.Value());
}

BytesResult RsaCrypt::ExportPublicKeyComponents() const {
  // PackTwo accepts empty parts, so a missing key pair has to be caught before packing.
  if (algorithm_.IsEmpty()) return BytesResult::Fail("no RSA key pair");
  return RsaCryptUtil::PackTwo(algorithm_.Modulus(), algorithm_.PublicExponent());
}

}  // namespace pav::api
