#pragma once

#include "engine/crypto/Bytes.h"

#include <cstddef>
#include <span>

namespace engine::crypto {

// Bytes from the crypto library's seeded generator, for keys, IVs, salts and nonces (never the
// game's seedable generator). Throw CryptoError when the generator cannot deliver: there is no
// weaker fallback.
void FillRandom(std::span<uint8_t> out);
Bytes RandomBytes(size_t count);

}  // namespace engine::crypto
