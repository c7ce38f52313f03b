#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace engine::crypto {

// An RSA key: a full key pair, or a public key only. Owns its library object and frees it;
// move-only. A moved-from key is empty and every operation on it fails.
//
// Encryption is RSAES-OAEP with SHA-1 and MGF1-SHA-1 and an empty label; signatures are
// RSASSA-PKCS1-v1_5 over SHA-256.
class RsaKey {
 public:
  static constexpr int kDefaultBits = 1024;

  RsaKey();
  ~RsaKey();
  RsaKey(RsaKey&& other) noexcept;
  RsaKey& operator=(RsaKey&& other) noexcept;
  RsaKey(const RsaKey&) = delete;
  RsaKey& operator=(const RsaKey&) = delete;

  // A new key pair with public exponent 65537.
  static Result<RsaKey> Generate(int bits = kDefaultBits);

  // A public key from its modulus and exponent, unsigned big-endian (leading zero bytes are
  // ignored). Fails unless both are odd and the exponent is greater than 1.
  static Result<RsaKey> FromPublicComponents(ByteView modulus, ByteView exponent);

  // A key pair from a private key in DER (PKCS #8 PrivateKeyInfo or PKCS #1 RSAPrivateKey) or in
  // PEM ("PRIVATE KEY" or "RSA PRIVATE KEY", unencrypted). Fails on anything else.
  static Result<RsaKey> FromPrivateKeyDer(ByteView der);
  static Result<RsaKey> FromPrivateKeyPem(std::string_view pem);

  bool IsEmpty() const { return key_ == nullptr; }
  bool HasPrivateKey() const { return key_ != nullptr && hasPrivate_; }
  int Bits() const;
  // The largest size of one cipher text and signature (the modulus in bytes).
  size_t Size() const;
  // The longest plain text one OAEP-SHA-1 block carries: Size() - 42.
  size_t MaxOaepPlainSize() const;

  // Unsigned big-endian, without leading zero bytes (128 and 3 bytes for a 1024-bit key with
  // exponent 65537). Empty for an empty key.
  Bytes Modulus() const;
  Bytes PublicExponent() const;

  // The private key as PKCS #8 PrivateKeyInfo, unencrypted. Fails without a private key.
  // The result is secret: never log it.
  Result<Bytes> PrivateKeyDer() const;
  Result<std::string> PrivateKeyPem() const;

  // Fails when the plain text is longer than MaxOaepPlainSize(). Each call is randomised.
  Result<Bytes> EncryptOaepSha1(ByteView plain) const;
  // Fails without a private key, or when the block does not decrypt under this key.
  Result<Bytes> DecryptOaepSha1(ByteView cipher) const;

  // Fails without a private key.
  Result<Bytes> SignPkcs1Sha256(ByteView data) const;
  // False for a wrong signature, a signature of the wrong length and an empty key.
  bool VerifyPkcs1Sha256(ByteView data, ByteView signature) const;

 private:
  struct Free {
    void operator()(evp_pkey_st* key) const;
  };
  RsaKey(evp_pkey_st* key, bool hasPrivate);

  std::unique_ptr<evp_pkey_st, Free> key_;
  bool hasPrivate_ = false;
};

}  // namespace engine::crypto
