/*
 * Computes SHA-256, SHA-1 and MD5 digests through one shared helper that runs OpenSSL's init,
 * update and final steps on a fresh context. The hex forms encode the raw result. Errors are
 * thrown as CryptoError rather than returned, so the callers get plain Bytes or text.
 */
#include "engine/crypto/Digest.h"

#include "engine/crypto/Hex.h"
#include "engine/crypto/OpenSslSupport.h"
#include "engine/crypto/Result.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine::crypto {

namespace {

Bytes Compute(const EVP_MD* md, const char* name, ByteView data) {
  if (md == nullptr) throw CryptoError(std::string(name) + ": digest unavailable");
  detail::MdCtxPtr ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex2(ctx.get(), md, nullptr) != 1) {
    throw CryptoError(detail::TakeOpenSslError(std::string(name) + ": set-up failed"));
  }
  constexpr size_t kSlice = size_t{1} << 30;
  // Empty data skips the loop, and the final step then gives the digest of the empty message.
  for (size_t at = 0; at < data.size(); at += kSlice) {
    const size_t n = std::min(kSlice, data.size() - at);
    if (EVP_DigestUpdate(ctx.get(), data.data() + at, n) != 1) {
      throw CryptoError(detail::TakeOpenSslError(std::string(name) + ": update failed"));
    }
  }
  // The buffer must hold the full digest before the final call writes to it, for example 32 bytes
  // for SHA-256.
  Bytes out(static_cast<size_t>(EVP_MD_get_size(md)));
  unsigned int len = 0;
  if (EVP_DigestFinal_ex(ctx.get(), out.data(), &len) != 1) {
    throw CryptoError(detail::TakeOpenSslError(std::string(name) + ": final failed"));
  }
  out.resize(len);
  return out;
}

}  // namespace

Bytes Sha256(ByteView data) { return Compute(detail::Sha256Md(), "SHA-256", data); }
Bytes Sha1(ByteView data) { return Compute(detail::Sha1Md(), "SHA-1", data); }
Bytes Md5(ByteView data) { return Compute(detail::Md5Md(), "MD5", data); }

std::string Sha256Hex(ByteView data) { return HexEncode(Sha256(data)); }
std::string Sha1Hex(ByteView data) { return HexEncode(Sha1(data)); }
std::string Md5Hex(ByteView data) { return HexEncode(Md5(data)); }

}  // namespace engine::crypto
