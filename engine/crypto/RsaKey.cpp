/*
 * Wraps an OpenSSL RSA key: creates or imports it, exports its parts, and uses it for OAEP
 * encryption with SHA-1 and PKCS #1 v1.5 signatures with SHA-256. Each factory passes a raw
 * EVP_PKEY to an RsaKey, which then owns it and records in hasPrivate_ whether it has the private
 * half. Exporting, decrypting and signing depend on that half; the other operations need just the
 * public one. OpenSSL's error queue outlives a call, so failure paths turn it into the message or
 * clear it.
 */
#include "engine/crypto/RsaKey.h"

#include "engine/crypto/OpenSslSupport.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/decoder.h>
#include <openssl/encoder.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <string>

namespace engine::crypto {

namespace {

// Two SHA-1 digests of 20 bytes and two single bytes. A 2048-bit key has 256-byte blocks and so
// carries at most 214 bytes of plain text.
constexpr size_t kOaepSha1Overhead = 2 * 20 + 2;
constexpr int kMinBits = 512;
constexpr int kMaxBits = 16384;

// The result is a view into v, so the caller's buffer must outlive it. 00 01 00 01 becomes 01 00
// 01, and input of zeros alone becomes empty.
ByteView StripLeadingZeros(ByteView v) {
  size_t i = 0;
  while (i < v.size() && v[i] == 0) ++i;
  return v.subspan(i);
}

// Gives the number without leading zero bytes, because BN_num_bytes counts significant bytes only:
// 65537 comes out as 01 00 01. A null key or an unavailable parameter gives empty bytes, not an
// error.
Bytes BigEndianParam(const EVP_PKEY* key, const char* name) {
  if (key == nullptr) return {};
  BIGNUM* raw = nullptr;
  // Since raw is null, OpenSSL allocates the number, and bn takes it over below.
  if (EVP_PKEY_get_bn_param(key, name, &raw) != 1) {
    detail::ClearOpenSslErrors();
    return {};
  }
  detail::BnPtr bn(raw);
  Bytes out(static_cast<size_t>(BN_num_bytes(bn.get())));
  BN_bn2bin(bn.get(), out.data());
  return out;
}

bool HasPrivateExponent(const EVP_PKEY* key) {
  BIGNUM* raw = nullptr;
  if (EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_D, &raw) != 1) {
    detail::ClearOpenSslErrors();
    return false;
  }
  // This copy of the private exponent was needed only to see that it exists, so it is cleared as
  // it is freed.
  BN_clear_free(raw);
  return true;
}

// Private key text or DER out of the library's allocation, which is wiped.
Result<Bytes> EncodePrivate(const EVP_PKEY* key, bool hasPrivate, const char* format) {
  if (key == nullptr || !hasPrivate) return Result<Bytes>::Fail("RSA: no private key to export");
  // PrivateKeyInfo is the PKCS #8 structure, written unencrypted as no cipher is set on the
  // context.
  OSSL_ENCODER_CTX* ctx = OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_KEYPAIR, format, "PrivateKeyInfo", nullptr);
  unsigned char* data = nullptr;
  size_t len = 0;
  // A context can be created even when no encoder fits the key and format, hence the count. With
  // data still null, OSSL_ENCODER_to_data allocates the output itself.
  const bool ok =
      ctx != nullptr && OSSL_ENCODER_CTX_get_num_encoders(ctx) > 0 && OSSL_ENCODER_to_data(ctx, &data, &len) == 1;
  OSSL_ENCODER_CTX_free(ctx);
  if (!ok) return Result<Bytes>::Fail(detail::TakeOpenSslError("RSA: private key export failed"));
  Bytes out(data, data + len);
  OPENSSL_clear_free(data, len);
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace

void RsaKey::Free::operator()(evp_pkey_st* key) const { EVP_PKEY_free(key); }

RsaKey::RsaKey() = default;
RsaKey::~RsaKey() = default;
// Takes over the caller's reference without adding one, so the caller must not free key
// afterwards.
RsaKey::RsaKey(evp_pkey_st* key, bool hasPrivate) : key_(key), hasPrivate_(hasPrivate) {}

RsaKey::RsaKey(RsaKey&& other) noexcept : key_(std::move(other.key_)), hasPrivate_(other.hasPrivate_) {
  // The key has moved out, so the flag has to go with it; otherwise other would still claim a
  // private half.
  other.hasPrivate_ = false;
}

RsaKey& RsaKey::operator=(RsaKey&& other) noexcept {
  key_ = std::move(other.key_);
  hasPrivate_ = other.hasPrivate_;
  other.hasPrivate_ = false;
  return *this;
}

Result<RsaKey> RsaKey::Generate(int bits) {
  if (bits < kMinBits || bits > kMaxBits) {
    return Result<RsaKey>::Fail("RSA: key size " + std::to_string(bits) + " bits is outside " + std::to_string(kMinBits) +
                                ".." + std::to_string(kMaxBits));
  }
  detail::PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  // The parameter array stores the addresses of bitsParam and exponent, so both must live until
  // EVP_PKEY_CTX_set_params has read them.
  size_t bitsParam = static_cast<size_t>(bits);
  unsigned int exponent = 65537;
  OSSL_PARAM params[] = {OSSL_PARAM_construct_size_t(OSSL_PKEY_PARAM_RSA_BITS, &bitsParam),
                         OSSL_PARAM_construct_uint(OSSL_PKEY_PARAM_RSA_E, &exponent), OSSL_PARAM_construct_end()};
  EVP_PKEY* key = nullptr;
  if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_params(ctx.get(), params) != 1 ||
      EVP_PKEY_generate(ctx.get(), &key) != 1) {
    EVP_PKEY_free(key);
    return Result<RsaKey>::Fail(detail::TakeOpenSslError("RSA: key generation failed"));
  }
  return Result<RsaKey>::Ok(RsaKey(key, true));
}

Result<RsaKey> RsaKey::FromPublicComponents(ByteView modulus, ByteView exponent) {
  const ByteView n = StripLeadingZeros(modulus);
  const ByteView e = StripLeadingZeros(exponent);
  // The bytes are big-endian, so the last one holds the lowest bit. A product of odd primes is
  // odd.
  if (n.empty() || (n.back() & 1) == 0) return Result<RsaKey>::Fail("RSA: modulus must be odd");
  // With exponent 1, encryption would leave the number unchanged. Stripping zeros first means that
  // 00 01 is caught here as well.
  if (e.empty() || (e.back() & 1) == 0 || (e.size() == 1 && e[0] == 1)) {
    return Result<RsaKey>::Fail("RSA: public exponent must be odd and greater than 1");
  }
  detail::BnPtr bnN(BN_bin2bn(n.data(), static_cast<int>(n.size()), nullptr));
  detail::BnPtr bnE(BN_bin2bn(e.data(), static_cast<int>(e.size()), nullptr));
  OSSL_PARAM_BLD* builder = OSSL_PARAM_BLD_new();
  OSSL_PARAM* params = nullptr;
  // The builder keeps pointers to the two numbers, so bnN and bnE must exist until
  // OSSL_PARAM_BLD_to_param has run. After that params stands alone and the builder can go.
  if (bnN && bnE && builder != nullptr && OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, bnN.get()) == 1 &&
      OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, bnE.get()) == 1) {
    params = OSSL_PARAM_BLD_to_param(builder);
  }
  OSSL_PARAM_BLD_free(builder);
  detail::PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* key = nullptr;
  // A failure in the building steps leaves params null, so this one test covers them as well as
  // the import.
  const bool ok = params != nullptr && ctx && EVP_PKEY_fromdata_init(ctx.get()) == 1 &&
                  EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params) == 1;
  OSSL_PARAM_free(params);
  if (!ok) {
    EVP_PKEY_free(key);
    return Result<RsaKey>::Fail(detail::TakeOpenSslError("RSA: public key import failed"));
  }
  return Result<RsaKey>::Ok(RsaKey(key, false));
}

namespace {

// On success the caller owns the returned raw key; both callers wrap it in an RsaKey at once.
Result<EVP_PKEY*> DecodePrivate(ByteView input, const char* format) {
  EVP_PKEY* key = nullptr;
  // The context keeps the address of key and fills it in while decoding. The null structure name
  // leaves the container open, so PKCS #8 and the plain RSA form can both match.
  OSSL_DECODER_CTX* ctx = OSSL_DECODER_CTX_new_for_pkey(&key, format, nullptr, "RSA", EVP_PKEY_KEYPAIR, nullptr, nullptr);
  const unsigned char* data = input.data();
  size_t len = input.size();
  const bool ok = ctx != nullptr && OSSL_DECODER_CTX_get_num_decoders(ctx) > 0 && len > 0 &&
                  OSSL_DECODER_from_data(ctx, &data, &len) == 1 && key != nullptr;
  OSSL_DECODER_CTX_free(ctx);
  if (!ok) {
    EVP_PKEY_free(key);
    detail::ClearOpenSslErrors();
    return Result<EVP_PKEY*>::Fail(std::string("RSA: not an unencrypted RSA private key in ") + format);
  }
  // Both callers mark the key as private without looking again, so a key of another type or
  // without its private exponent has to stop here.
  if (!EVP_PKEY_is_a(key, "RSA") || !HasPrivateExponent(key)) {
    EVP_PKEY_free(key);
    return Result<EVP_PKEY*>::Fail(std::string("RSA: ") + format + " input holds no RSA private key");
  }
  return Result<EVP_PKEY*>::Ok(key);
}

}  // namespace

Result<RsaKey> RsaKey::FromPrivateKeyDer(ByteView der) {
  Result<EVP_PKEY*> key = DecodePrivate(der, "DER");
  if (!key) return Result<RsaKey>::Fail(key.Error());
  return Result<RsaKey>::Ok(RsaKey(key.Value(), true));
}

Result<RsaKey> RsaKey::FromPrivateKeyPem(std::string_view pem) {
  Result<EVP_PKEY*> key = DecodePrivate(AsBytes(pem), "PEM");
  if (!key) return Result<RsaKey>::Fail(key.Error());
  return Result<RsaKey>::Ok(RsaKey(key.Value(), true));
}

int RsaKey::Bits() const { return key_ ? EVP_PKEY_get_bits(key_.get()) : 0; }

// Length of the modulus in bytes, which is also the length of a signature: 256 for 2048 bits, and
// 0 for an empty key.
size_t RsaKey::Size() const { return key_ ? static_cast<size_t>(EVP_PKEY_get_size(key_.get())) : 0; }

size_t RsaKey::MaxOaepPlainSize() const {
  const size_t size = Size();
  // The sizes are unsigned, so the comparison prevents a wrap-around for small keys. A 512-bit key
  // leaves 64 - 42 = 22 bytes.
  return size > kOaepSha1Overhead ? size - kOaepSha1Overhead : 0;
}

Bytes RsaKey::Modulus() const { return BigEndianParam(key_.get(), OSSL_PKEY_PARAM_RSA_N); }

Bytes RsaKey::PublicExponent() const { return BigEndianParam(key_.get(), OSSL_PKEY_PARAM_RSA_E); }

Result<Bytes> RsaKey::PrivateKeyDer() const { return EncodePrivate(key_.get(), hasPrivate_, "DER"); }

Result<std::string> RsaKey::PrivateKeyPem() const {
  Result<Bytes> pem = EncodePrivate(key_.get(), hasPrivate_, "PEM");
  if (!pem) return Result<std::string>::Fail(pem.Error());
  std::string text = ToString(pem.Value());
  // The text now exists twice; the byte buffer is wiped and only the string goes to the caller.
  OPENSSL_cleanse(pem.Value().data(), pem.Value().size());
  return Result<std::string>::Ok(std::move(text));
}

namespace {

// Needs a context already initialised for encryption or decryption. The padding mode comes first
// because OpenSSL ties the two digest settings to it. Both sides must use the same digests, or
// decryption fails.
bool SetOaepSha1(EVP_PKEY_CTX* ctx) {
  const EVP_MD* sha1 = detail::Sha1Md();
  return sha1 != nullptr && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 &&
         EVP_PKEY_CTX_set_rsa_oaep_md(ctx, sha1) == 1 && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, sha1) == 1;
}

}  // namespace

Result<Bytes> RsaKey::EncryptOaepSha1(ByteView plain) const {
  if (!key_) return Result<Bytes>::Fail("RSA-OAEP: empty key");
  if (plain.size() > MaxOaepPlainSize()) {
    return Result<Bytes>::Fail("RSA-OAEP: plain text of " + std::to_string(plain.size()) + " bytes exceeds the " +
                               std::to_string(MaxOaepPlainSize()) + " bytes one block carries");
  }
  detail::PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
  size_t len = 0;
  // With a null output the last call only reports the size needed. The second call reads len as
  // the buffer's capacity and sets it to the bytes written.
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 || !SetOaepSha1(ctx.get()) ||
      EVP_PKEY_encrypt(ctx.get(), nullptr, &len, plain.data(), plain.size()) != 1) {
    return Result<Bytes>::Fail(detail::TakeOpenSslError("RSA-OAEP: encryption set-up failed"));
  }
  Bytes out(len);
  if (EVP_PKEY_encrypt(ctx.get(), out.data(), &len, plain.data(), plain.size()) != 1) {
    return Result<Bytes>::Fail(detail::TakeOpenSslError("RSA-OAEP: encryption failed"));
  }
  out.resize(len);
  return Result<Bytes>::Ok(std::move(out));
}

Result<Bytes> RsaKey::DecryptOaepSha1(ByteView cipher) const {
  if (!HasPrivateKey()) return Result<Bytes>::Fail("RSA-OAEP: no private key");
  // Shorter input is passed on, since a block that lost its leading zero bytes still stands for
  // the same number.
  if (cipher.empty() || cipher.size() > Size()) {
    return Result<Bytes>::Fail("RSA-OAEP: cipher text of " + std::to_string(cipher.size()) + " bytes, expected " +
                               std::to_string(Size()));
  }
  detail::PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
  size_t len = 0;
  if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 || !SetOaepSha1(ctx.get()) ||
      EVP_PKEY_decrypt(ctx.get(), nullptr, &len, cipher.data(), cipher.size()) != 1) {
    return Result<Bytes>::Fail(detail::TakeOpenSslError("RSA-OAEP: decryption set-up failed"));
  }
  Bytes out(len);
  if (EVP_PKEY_decrypt(ctx.get(), out.data(), &len, cipher.data(), cipher.size()) != 1) {
    detail::ClearOpenSslErrors();
    // The message is the same whatever made the block fail, and OpenSSL's own detail is dropped.
    return Result<Bytes>::Fail("RSA-OAEP: block does not decrypt under this key");
  }
  // The size query gave an upper bound; the real plain text length is known only after decryption.
  out.resize(len);
  return Result<Bytes>::Ok(std::move(out));
}

Result<Bytes> RsaKey::SignPkcs1Sha256(ByteView data) const {
  if (!HasPrivateKey()) return Result<Bytes>::Fail("RSA signature: no private key");
  const EVP_MD* sha256 = detail::Sha256Md();
  detail::MdCtxPtr ctx(EVP_MD_CTX_new());
  EVP_PKEY_CTX* pctx = nullptr;  // owned by ctx
  size_t len = 0;
  // The order matters: EVP_DigestSignInit sets pctx, which the padding call then uses. The
  // null-output call just reports the signature size, so the data is signed once, below.
  if (sha256 == nullptr || !ctx || EVP_DigestSignInit(ctx.get(), &pctx, sha256, nullptr, key_.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &len, data.data(), data.size()) != 1) {
    return Result<Bytes>::Fail(detail::TakeOpenSslError("RSA signature: set-up failed"));
  }
  Bytes out(len);
  if (EVP_DigestSign(ctx.get(), out.data(), &len, data.data(), data.size()) != 1) {
    return Result<Bytes>::Fail(detail::TakeOpenSslError("RSA signature: signing failed"));
  }
  out.resize(len);
  return Result<Bytes>::Ok(std::move(out));
}

bool RsaKey::VerifyPkcs1Sha256(ByteView data, ByteView signature) const {
  // A PKCS #1 signature is exactly as long as the modulus, so any other length is refused before
  // OpenSSL is involved.
  if (!key_ || signature.size() != Size()) return false;
  const EVP_MD* sha256 = detail::Sha256Md();
  detail::MdCtxPtr ctx(EVP_MD_CTX_new());
  EVP_PKEY_CTX* pctx = nullptr;
  const bool ok = sha256 != nullptr && ctx && EVP_DigestVerifyInit(ctx.get(), &pctx, sha256, nullptr, key_.get()) == 1 &&
                  EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) == 1 &&
                  EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), data.data(), data.size()) == 1;
  // False stands for a mismatch and for a library failure alike. An ordinary mismatch can leave
  // queue entries too, so they are cleared in both cases.
  if (!ok) detail::ClearOpenSslErrors();
  return ok;
}

}  // namespace engine::crypto
