#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"

#include <cstddef>

namespace engine::crypto {

// PBKDF2 with HMAC-SHA1 (RFC 2898 / PKCS #5 v2). Any password and salt length is accepted, the
// empty ones included. Fails when iterations < 1 or length is 0.
Result<Bytes> Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, size_t length);

// The same derivation, the same bytes, with its 20-byte output blocks derived side by side: the
// blocks past the first run on threads of their own (no more threads than the machine has
// cores), so a 32-byte key takes about the time of one block. Same failures as above.
Result<Bytes> Pbkdf2HmacSha1Parallel(ByteView password, ByteView salt, int iterations, size_t length);

}  // namespace engine::crypto
