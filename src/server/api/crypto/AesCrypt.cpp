#include "server/api/crypto/AesCrypt.h"

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"

namespace pav::api {

using engine::crypto::Bytes;
using engine::crypto::ByteView;
using BytesResult = engine::crypto::Result<Bytes>;

AesCrypt::AesCrypt(std::shared_ptr<const ISecretString> password, std::int32_t keySize, std::int32_t saltLen,
                   std::int32_t stretchingNum)
    : password_(std::move(password)), keySize_(keySize), saltLen_(saltLen), stretchingNum_(stretchingNum) {}

BytesResult AesCrypt::DeriveKey(ByteView salt) const {
  if (!password_) return BytesResult::Fail("no API password has been set");
  if (keySize_ != 256) return BytesResult::Fail("only 256-bit AES keys are supported");
  auto password = password_->Restore();
  if (!password) return BytesResult::Fail(password.Error());
  return engine::crypto::Pbkdf2HmacSha1(engine::crypto::AsBytes(password.Value()), salt, stretchingNum_,
                                        static_cast<std::size_t>(keySize_ / 8));
}

BytesResult AesCrypt::Encrypt(std::string_view text) const { return Encrypt(engine::crypto::AsBytes(text)); }

BytesResult AesCrypt::Encrypt(ByteView bytes) const {
  if (saltLen_ <= 0) return BytesResult::Fail("the salt length must be positive");
  const Bytes salt = engine::crypto::RandomBytes(static_cast<std::size_t>(saltLen_));
  auto key = DeriveKey(salt);
  if (!key) return key;
  const Bytes iv = engine::crypto::RandomBytes(static_cast<std::size_t>(ivLen_));
  auto cipher = engine::crypto::Aes256Cbc::Encrypt(key.Value(), iv, bytes);
  if (!cipher) return cipher;
  Bytes out;
  out.reserve(salt.size() + iv.size() + cipher.Value().size());
  out.insert(out.end(), salt.begin(), salt.end());
  out.insert(out.end(), iv.begin(), iv.end());
  out.insert(out.end(), cipher.Value().begin(), cipher.Value().end());
  return BytesResult::Ok(std::move(out));
}

BytesResult AesCrypt::Decrypt(ByteView envelope) const {
  const auto header = static_cast<std::size_t>(saltLen_) + static_cast<std::size_t>(ivLen_);
  if (saltLen_ <= 0 || envelope.size() < header) {
    return BytesResult::Fail("the envelope is shorter than its " + std::to_string(header) + "-byte header (" +
                             std::to_string(envelope.size()) + " bytes)");
  }
  const ByteView salt = envelope.subspan(0, static_cast<std::size_t>(saltLen_));
  const ByteView iv = envelope.subspan(static_cast<std::size_t>(saltLen_), static_cast<std::size_t>(ivLen_));
  auto key = DeriveKey(salt);
  if (!key) return key;
  auto plain = engine::crypto::Aes256Cbc::Decrypt(key.Value(), iv, envelope.subspan(header));
  if (!plain) return BytesResult::Fail("the envelope does not open: " + plain.Error());
  return plain;
}

}  // namespace pav::api
