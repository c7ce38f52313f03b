#include "engine/crypto/SecureRandom.h"

#include "engine/crypto/OpenSslSupport.h"
#include "engine/crypto/Result.h"

#include <openssl/rand.h>

#include <algorithm>

namespace engine::crypto {

void FillRandom(std::span<uint8_t> out) {
  constexpr size_t kSlice = size_t{1} << 30;
  for (size_t at = 0; at < out.size(); at += kSlice) {
    const size_t n = std::min(kSlice, out.size() - at);
    if (RAND_bytes(out.data() + at, static_cast<int>(n)) != 1) {
      throw CryptoError(detail::TakeOpenSslError("random source failed"));
    }
  }
}

Bytes RandomBytes(size_t count) {
  Bytes out(count);
  FillRandom(out);
  return out;
}

}  // namespace engine::crypto
