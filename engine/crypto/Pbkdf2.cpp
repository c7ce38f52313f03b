#include "engine/crypto/Pbkdf2.h"

#include "engine/crypto/OpenSslSupport.h"

#include <openssl/core_names.h>
#include <openssl/params.h>

#include <string>

namespace engine::crypto {

Result<Bytes> Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, size_t length) {
  if (iterations < 1) {
    return Result<Bytes>::Fail("PBKDF2: iteration count must be at least 1, got " +
                               std::to_string(iterations));
  }
  if (length == 0) return Result<Bytes>::Fail("PBKDF2: output length must be at least 1");
  EVP_KDF* kdf = detail::Pbkdf2Kdf();
  if (kdf == nullptr) return Result<Bytes>::Fail("PBKDF2: algorithm unavailable");
  detail::KdfCtxPtr ctx(EVP_KDF_CTX_new(kdf));
  if (!ctx) return Result<Bytes>::Fail(detail::TakeOpenSslError("PBKDF2: set-up failed"));

  // An empty octet string still needs a valid address.
  static const uint8_t kEmpty = 0;
  auto octets = [](ByteView v) {
    return const_cast<uint8_t*>(v.empty() ? &kEmpty : v.data());
  };
  uint64_t iter = static_cast<uint64_t>(iterations);
  // pkcs5 = 1 lifts the SP 800-132 minimums (salt, iterations, length), as PKCS #5 has none.
  int pkcs5 = 1;
  OSSL_PARAM params[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, const_cast<char*>("SHA1"), 0),
      OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &pkcs5),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, octets(password),
                                        password.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, octets(salt), salt.size()),
      OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_ITER, &iter), OSSL_PARAM_construct_end()};
  Bytes out(length);
  if (EVP_KDF_derive(ctx.get(), out.data(), out.size(), params) != 1) {
    return Result<Bytes>::Fail(detail::TakeOpenSslError("PBKDF2: derivation failed"));
  }
  return Result<Bytes>::Ok(std::move(out));
}

}  // namespace engine::crypto
