#pragma once

#include "engine/crypto/Bytes.h"

#include <string>

namespace engine::crypto {

// Message digests of raw bytes; the ...Hex forms give lower-case hexadecimal. They accept any
// input and throw CryptoError only on a fault of the environment (see Result.h).
Bytes Sha256(ByteView data);
Bytes Sha1(ByteView data);
Bytes Md5(ByteView data);

std::string Sha256Hex(ByteView data);
std::string Sha1Hex(ByteView data);
std::string Md5Hex(ByteView data);

}  // namespace engine::crypto
