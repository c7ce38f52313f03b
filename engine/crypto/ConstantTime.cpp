/*
 * Compares buffers of equal length with CRYPTO_memcmp, which doesn't stop at the first difference.
 */
#include "engine/crypto/ConstantTime.h"

#include <openssl/crypto.h>

namespace engine::crypto {

bool ConstantTimeEquals(ByteView a, ByteView b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine::crypto
