/*
 * Lays one cycle of the key, forward then backward, over the caller's bytes with XOR; a 32-byte
 * key repeats every 64 bytes.
 */
#include "foundation/save/cLightCoder.h"

std::vector<std::uint8_t>& cLightCoder::DecryptEx(std::vector<std::uint8_t>& binData) const {
  const ExEnumerator<std::uint8_t> stream = KeyGenerator.generate().GetEnumeratorEx();
  const std::vector<std::uint8_t>& keys = stream.GetKeys();
  // An empty key must leave here, because the loop takes a remainder by the key's size.
  if (binData.empty() || keys.empty()) return binData;
  for (std::size_t i = 0; i < binData.size(); ++i)
    binData[i] = static_cast<std::uint8_t>(binData[i] ^ keys[i % keys.size()]);
  return binData;
}
