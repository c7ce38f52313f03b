#pragma once

// Test-only: libmcrypt's Rijndael as an independent oracle for our own cipher. Never include
// this from library code (the engine library does not link libmcrypt).

#include "engine/crypto/Bytes.h"

#include <mcrypt.h>

#include <optional>
#include <string>

namespace engine::crypto::testing {

// Runs `data` (a whole number of blocks) through libmcrypt's algorithm and mode in place.
// Empty when libmcrypt refuses.
inline std::optional<Bytes> Mcrypt(const char* algorithm, const char* mode, ByteView key, ByteView iv, ByteView data,
                                   bool encrypt) {
  MCRYPT td = mcrypt_module_open(const_cast<char*>(algorithm), nullptr, const_cast<char*>(mode), nullptr);
  if (td == MCRYPT_FAILED) return std::nullopt;
  Bytes keyCopy(key.begin(), key.end());
  Bytes ivCopy(iv.begin(), iv.end());
  if (mcrypt_generic_init(td, keyCopy.data(), static_cast<int>(keyCopy.size()), ivCopy.empty() ? nullptr : ivCopy.data()) <
      0) {
    mcrypt_module_close(td);
    return std::nullopt;
  }
  Bytes buffer(data.begin(), data.end());
  int rc = 0;
  if (!buffer.empty()) {
    rc = encrypt ? mcrypt_generic(td, buffer.data(), static_cast<int>(buffer.size()))
                 : mdecrypt_generic(td, buffer.data(), static_cast<int>(buffer.size()));
  }
  mcrypt_generic_deinit(td);
  mcrypt_module_close(td);
  if (rc != 0) return std::nullopt;
  return buffer;
}

}  // namespace engine::crypto::testing
