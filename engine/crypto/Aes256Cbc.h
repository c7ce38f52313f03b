#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"

#include <cstddef>

namespace engine::crypto {

// AES with a 256-bit key in CBC mode with PKCS #7 padding. The cipher text of n plain bytes is
// the next multiple of 16 above n (a whole block of padding when n is already a multiple).
class Aes256Cbc {
 public:
  static constexpr size_t kKeySize = 32;
  static constexpr size_t kIvSize = 16;
  static constexpr size_t kBlockSize = 16;

  // Fails on a key that is not 32 bytes or an IV that is not 16 bytes.
  static Result<Bytes> Encrypt(ByteView key, ByteView iv, ByteView plain);

  // Fails on wrong key or IV lengths, on cipher text that is empty or not a whole number of
  // blocks, and on bad padding (which is also what a wrong key or damaged text usually gives).
  static Result<Bytes> Decrypt(ByteView key, ByteView iv, ByteView cipher);
};

}  // namespace engine::crypto
