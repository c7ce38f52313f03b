#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/save/cKeyMaker.h"

// Scrambles and unscrambles bundle bytes in place with the key followed by the key reversed;
// the operation is its own inverse.
class cLightCoder {
 public:
  explicit cLightCoder(cKeyMaker keyGenerator) : KeyGenerator(std::move(keyGenerator)) {}

  cKeyMaker KeyGenerator;
  void injectKeyGenerator(cKeyMaker keyGenerator) { KeyGenerator = std::move(keyGenerator); }

  // The same array, decoded in place. An empty key leaves the bytes as they are.
  std::vector<std::uint8_t>& DecryptEx(std::vector<std::uint8_t>& binData) const;
};
