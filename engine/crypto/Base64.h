#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"

#include <string>
#include <string_view>

namespace engine::crypto {

// Base64 with the standard alphabet (RFC 4648 §4), "=" padding and no line breaks.
std::string Base64Encode(ByteView bytes);

// The exact inverse of Base64Encode: the length must be a multiple of 4, only alphabet
// characters may appear, and "=" (at most two) only at the end. Whitespace, line breaks and the
// URL-safe alphabet are rejected. The error says what is wrong and where.
Result<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::crypto
