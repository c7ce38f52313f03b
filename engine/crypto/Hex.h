#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"

#include <string>
#include <string_view>

namespace engine::crypto {

// Two lower-case hexadecimal digits per byte.
std::string HexEncode(ByteView bytes);

// Accepts upper and lower case; fails on an odd length or any other character (no spaces or
// separators).
Result<Bytes> HexDecode(std::string_view text);

}  // namespace engine::crypto
