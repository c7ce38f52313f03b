/*
 * Seals and opens password-protected messages laid out as salt, IV and cipher text, so an envelope
 * carries what is needed to open it except the password. Encrypt gets a salt with its key from
 * SaltAndKey, which takes the pair from the shared KeyAhead when the salt length fits and
 * otherwise makes one on the spot. Decrypt cuts the salt out of the envelope and derives the key
 * from it again. Both directions rely on DeriveKey, so password, key size, salt length and
 * stretching number must match between sealer and opener.
 */
#include "server/api/crypto/AesCrypt.h"

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"

namespace pav::api {

using engine::crypto::Bytes;
using engine::crypto::ByteView;
using BytesResult = engine::crypto::Result<Bytes>;

AesCrypt::AesCrypt(std::shared_ptr<const ISecretString> password, std::int32_t keySize, std::int32_t saltLen,
                   std::int32_t stretchingNum, std::shared_ptr<engine::crypto::KeyAhead> sealKeys)
    : password_(std::move(password)),
      sealKeys_(std::move(sealKeys)),
      keySize_(keySize),
      saltLen_(saltLen),
      stretchingNum_(stretchingNum) {}

BytesResult AesCrypt::DeriveKey(const std::shared_ptr<const ISecretString>& password, std::int32_t keySize,
                                std::int32_t stretchingNum, ByteView salt) {
  if (!password) return BytesResult::Fail("no API password has been set");
  // keySize counts bits, while PBKDF2 is asked for bytes: 256 / 8 = 32.
  if (keySize != 256) return BytesResult::Fail("only 256-bit AES keys are supported");
  auto text = password->Restore();
  if (!text) return BytesResult::Fail(text.Error());
  return engine::crypto::Pbkdf2HmacSha1Parallel(engine::crypto::AsBytes(text.Value()), salt, stretchingNum,
                                                static_cast<std::size_t>(keySize / 8));
}

engine::crypto::Result<engine::crypto::SaltedKey> AesCrypt::SaltAndKey() const {
  // Holds what it needs by value: a prepared key may be derived after this object is gone.
  auto derive = [password = password_, keySize = keySize_, stretching = stretchingNum_](ByteView salt) {
    return DeriveKey(password, keySize, stretching, salt);
  };
  const auto saltBytes = static_cast<std::size_t>(saltLen_);
  // A KeyAhead built for another salt length is passed over, because Decrypt cuts the envelope at
  // saltLen_ and would take the wrong bytes for salt and IV.
  if (sealKeys_ && sealKeys_->SaltBytes() == saltBytes) return sealKeys_->Take(password_, derive);
  return engine::crypto::KeyAhead::Make(saltBytes, derive);
}

BytesResult AesCrypt::Encrypt(std::string_view text) const { return Encrypt(engine::crypto::AsBytes(text)); }

BytesResult AesCrypt::Encrypt(ByteView bytes) const {
  // Must come before SaltAndKey, whose cast to size_t would turn a negative length into a huge
  // one.
  if (saltLen_ <= 0) return BytesResult::Fail("the salt length must be positive");
  auto salted = SaltAndKey();
  if (!salted) return BytesResult::Fail(salted.Error());
  const Bytes& salt = salted.Value().salt;
  const Bytes iv = engine::crypto::RandomBytes(static_cast<std::size_t>(ivLen_));
  auto cipher = engine::crypto::Aes256Cbc::Encrypt(salted.Value().key, iv, bytes);
  if (!cipher) return cipher;
  Bytes out;
  // With a 32-byte salt, 31 bytes of text are padded to 32, giving 32 + 16 + 32 = 80 bytes.
  out.reserve(salt.size() + iv.size() + cipher.Value().size());
  out.insert(out.end(), salt.begin(), salt.end());
  out.insert(out.end(), iv.begin(), iv.end());
  out.insert(out.end(), cipher.Value().begin(), cipher.Value().end());
  return BytesResult::Ok(std::move(out));
}

BytesResult AesCrypt::Decrypt(ByteView envelope) const {
  const auto header = static_cast<std::size_t>(saltLen_) + static_cast<std::size_t>(ivLen_);
  // With a 32-byte salt the header is 48 bytes. An envelope of exactly 48 passes here with an
  // empty cipher text, which is left to the cipher to refuse.
  if (saltLen_ <= 0 || envelope.size() < header) {
    return BytesResult::Fail("the envelope is shorter than its " + std::to_string(header) + "-byte header (" +
                             std::to_string(envelope.size()) + " bytes)");
  }
  const ByteView salt = envelope.subspan(0, static_cast<std::size_t>(saltLen_));
  const ByteView iv = envelope.subspan(static_cast<std::size_t>(saltLen_), static_cast<std::size_t>(ivLen_));
  auto key = DeriveKey(password_, keySize_, stretchingNum_, salt);
  if (!key) return key;
  auto plain = engine::crypto::Aes256Cbc::Decrypt(key.Value(), iv, envelope.subspan(header));
  if (!plain) return BytesResult::Fail("the envelope does not open: " + plain.Error());
  return plain;
}

}  // namespace pav::api
