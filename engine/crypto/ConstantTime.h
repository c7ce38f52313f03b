#pragma once

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// Equality of MACs, signatures and other secrets in time that depends only on the lengths (the
// lengths themselves are not secret); different lengths are unequal.
bool ConstantTimeEquals(ByteView a, ByteView b);

}  // namespace engine::crypto
