/*
 * Computes HMAC tags in one shot by duplicating a cached context whose digest is already set, then
 * keying only the duplicate. Both public functions hand their prototype to one shared helper, so
 * the prototype itself stays unkeyed and reusable. A missing algorithm or a failed step throws
 * CryptoError, so no partial tag is returned.
 */
#include "engine/crypto/Hmac.h"

#include "engine/crypto/OpenSslSupport.h"
#include "engine/crypto/Result.h"

#include <algorithm>
#include <string>

namespace engine::crypto {

namespace {

Bytes Compute(const EVP_MAC_CTX* prototype, const char* name, ByteView key, ByteView data) {
  if (prototype == nullptr) throw CryptoError(std::string(name) + ": algorithm unavailable");
  detail::MacCtxPtr ctx(EVP_MAC_CTX_dup(prototype));
  // A null key would mean "keep the previous key"; the empty key needs a real address.
  static const uint8_t kEmpty = 0;
  if (!ctx || EVP_MAC_init(ctx.get(), key.empty() ? &kEmpty : key.data(), key.size(), nullptr) != 1) {
    throw CryptoError(detail::TakeOpenSslError(std::string(name) + ": set-up failed"));
  }
  // Passes at most 1 GiB per update: 2.5 GiB goes in as 1, 1 and 0.5 GiB. Empty data skips the
  // loop and yields the tag of the empty message.
  constexpr size_t kSlice = size_t{1} << 30;
  for (size_t at = 0; at < data.size(); at += kSlice) {
    const size_t n = std::min(kSlice, data.size() - at);
    if (EVP_MAC_update(ctx.get(), data.data() + at, n) != 1) {
      throw CryptoError(detail::TakeOpenSslError(std::string(name) + ": update failed"));
    }
  }
  Bytes out(EVP_MAC_CTX_get_mac_size(ctx.get()));
  size_t len = 0;
  if (EVP_MAC_final(ctx.get(), out.data(), &len, out.size()) != 1) {
    throw CryptoError(detail::TakeOpenSslError(std::string(name) + ": final failed"));
  }
  out.resize(len);
  return out;
}

}  // namespace

Bytes HmacSha256(ByteView key, ByteView data) { return Compute(detail::HmacSha256Prototype(), "HMAC-SHA-256", key, data); }

Bytes HmacSha1(ByteView key, ByteView data) { return Compute(detail::HmacSha1Prototype(), "HMAC-SHA-1", key, data); }

}  // namespace engine::crypto
