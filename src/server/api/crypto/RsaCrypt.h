#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"
#include "engine/crypto/RsaKey.h"
#include "server/api/crypto/ISecretString.h"
#include "server/api/crypto/SignatureSourceBuilder.h"

#include <memory>
#include <string>
#include <string_view>

namespace pav::api {

// One RSA key pair with OAEP (SHA-1) encryption and PKCS #1 v1.5 SHA-256 signatures over the
// signed text of the builder.
class RsaCrypt {
 public:
  // A new key pair of keySize bits, public exponent 65537. Only the hash "SHA256" is supported.
  static engine::crypto::Result<std::shared_ptr<RsaCrypt>> Generate(int keySize, std::shared_ptr<const ISecretString> secret,
                                                                    std::string hashAlgoName,
                                                                    std::shared_ptr<SignatureSourceBuilder> builder);
  // Without a key pair: every key operation fails.
  RsaCrypt(std::shared_ptr<const ISecretString> secret, std::string hashAlgoName,
           std::shared_ptr<SignatureSourceBuilder> builder);

  engine::crypto::Result<engine::crypto::Bytes> Encrypt(engine::crypto::ByteView bytes) const;
  engine::crypto::Result<engine::crypto::Bytes> Decrypt(engine::crypto::ByteView bytes) const;
  engine::crypto::Result<engine::crypto::Bytes> Sign(std::string_view plainText, std::string_view nonce) const;
  // Modulus length, exponent length (16-bit big-endian each), modulus, exponent.
  engine::crypto::Result<engine::crypto::Bytes> ExportPublicKeyComponents() const;

  const engine::crypto::RsaKey& Key() const { return algorithm_; }

 private:
  std::shared_ptr<const ISecretString> secret_;
  std::string hashAlgoName_;
  std::shared_ptr<SignatureSourceBuilder> signatureSourceBuilder_;
  engine::crypto::RsaKey algorithm_;
};

}  // namespace pav::api
