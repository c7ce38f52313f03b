#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/KeyAhead.h"
#include "engine/crypto/Result.h"
#include "server/api/crypto/ISecretString.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace pav::api {

// The AES envelope: salt, IV, then AES-CBC with PKCS #7 padding under a key derived from the
// password and that message's own salt by PBKDF2-HMAC-SHA1. Salt and IV are new for every message.
// With a KeyAhead (kept by whoever outlives the single messages) the next message's salt and key
// are prepared while the caller waits for its answer.
class AesCrypt {
 public:
  AesCrypt(std::shared_ptr<const ISecretString> password, std::int32_t keySize, std::int32_t saltLen,
           std::int32_t stretchingNum, std::shared_ptr<engine::crypto::KeyAhead> sealKeys = nullptr);

  engine::crypto::Result<engine::crypto::Bytes> Encrypt(std::string_view text) const;
  engine::crypto::Result<engine::crypto::Bytes> Encrypt(engine::crypto::ByteView bytes) const;
  // Fails on a body shorter than salt and IV, a cipher text that is not whole blocks, and bad
  // padding (a wrong password or a damaged body).
  engine::crypto::Result<engine::crypto::Bytes> Decrypt(engine::crypto::ByteView envelope) const;

  std::int32_t SaltLen() const { return saltLen_; }
  std::int32_t IvLen() const { return ivLen_; }

 private:
  static engine::crypto::Result<engine::crypto::Bytes> DeriveKey(const std::shared_ptr<const ISecretString>& password,
                                                                 std::int32_t keySize, std::int32_t stretchingNum,
                                                                 engine::crypto::ByteView salt);
  engine::crypto::Result<engine::crypto::SaltedKey> SaltAndKey() const;

  std::shared_ptr<const ISecretString> password_;
  std::shared_ptr<engine::crypto::KeyAhead> sealKeys_;
  std::int32_t keySize_;
  std::int32_t saltLen_;
  std::int32_t ivLen_ = 16;
  std::int32_t stretchingNum_;
};

}  // namespace pav::api
