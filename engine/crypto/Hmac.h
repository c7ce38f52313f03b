#pragma once

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// HMAC (RFC 2104) with any key length, the empty key included. Throw CryptoError only on a
// fault of the environment. Compare tags with ConstantTimeEquals.
Bytes HmacSha256(ByteView key, ByteView data);
Bytes HmacSha1(ByteView key, ByteView data);

}  // namespace engine::crypto
