#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine::crypto {

// The Rijndael block cipher for every block and key size of its original definition: 128, 192
// or 256 bits each (Nb, Nk = 4, 6 or 8 words; Nr = max(Nb, Nk) + 6 rounds). With a 128-bit block
// it is AES; the wide blocks exist nowhere else, which is why this is our own code. One block at
// a time: modes live in the callers (Rijndael256Cbc).
//
// The S-box is a table lookup, so timing can depend on key and data through the cache; it suits
// data at rest on the device, not a network peer that can time many operations.
class Rijndael {
 public:
  // Fails unless the key is 16, 24 or 32 bytes and blockSize is 16, 24 or 32.
  static Result<Rijndael> Create(ByteView key, size_t blockSize);

  Rijndael(const Rijndael&) = delete;
  Rijndael& operator=(const Rijndael&) = delete;
  Rijndael(Rijndael&& other) noexcept;
  Rijndael& operator=(Rijndael&& other) noexcept;
  ~Rijndael();  // wipes the round keys

  size_t BlockSize() const { return static_cast<size_t>(4 * nb_); }
  int Rounds() const { return nr_; }

  // Both spans must be BlockSize() bytes (false otherwise, out untouched); they may overlap.
  bool EncryptBlock(std::span<const uint8_t> in, std::span<uint8_t> out) const;
  bool DecryptBlock(std::span<const uint8_t> in, std::span<uint8_t> out) const;

 private:
  static constexpr int kMaxWords = 8 * (14 + 1);
  Rijndael() = default;

  int nb_ = 0;
  int nk_ = 0;
  int nr_ = 0;
  // Word i of the expanded key is bytes [4i, 4i + 4).
  std::array<uint8_t, 4 * kMaxWords> roundKeys_{};
};

}  // namespace engine::crypto
