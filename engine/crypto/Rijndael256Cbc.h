#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"

#include <cstddef>

namespace engine::crypto {

enum class RijndaelPadding : int {
  // n bytes of value n up to the next multiple of 32 (a whole block when already aligned).
  Pkcs7,
  // Zero bytes up to the next multiple of 32, none when already aligned (so empty stays empty).
  // Decryption keeps them: the plain text's own format has to tell where it ends.
  Zeros,
};

// Rijndael with a 256-bit block and a 256-bit key (14 rounds) in CBC mode with a 32-byte IV.
class Rijndael256Cbc {
 public:
  static constexpr size_t kKeySize = 32;
  static constexpr size_t kIvSize = 32;
  static constexpr size_t kBlockSize = 32;

  // Fails on a key or IV that is not 32 bytes.
  static Result<Bytes> Encrypt(ByteView key, ByteView iv, ByteView plain, RijndaelPadding padding);

  // Fails on wrong key or IV lengths, cipher text that is not a whole number of blocks, and, for
  // Pkcs7, empty cipher text and bad padding.
  static Result<Bytes> Decrypt(ByteView key, ByteView iv, ByteView cipher, RijndaelPadding padding);
};

}  // namespace engine::crypto
