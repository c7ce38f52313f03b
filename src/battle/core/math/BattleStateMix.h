#pragma once

#include <bit>
#include <cstdint>

// The mixer of the per-tick state hash and of the tallies it reads (the talents' activations): it
// takes two 32-bit fields as one word and an object's two words at once.
// Each object's words are mixed apart from the running value, so only one add and one multiply
// lie between one object and the next on the hash's chain. Every step is invertible in what it
// takes: any one field changed changes the hash.
struct BattleStateMix {
  static constexpr uint64_t K1 = 0x9e3779b97f4a7c15ull;
  static constexpr uint64_t K2 = 0xc2b2ae3d27d4eb4full;
  static constexpr uint64_t K3 = 0xff51afd7ed558ccdull;
  static_assert((K1 & K2 & K3 & 1u) == 1u, "odd multipliers are invertible");

  uint64_t h = 0x243f6a8885a308d3ull;

  static constexpr uint64_t Word(int64_t low, int64_t high) {
    return static_cast<uint32_t>(low) | static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32;
  }
  static constexpr uint64_t Place(float x, float y) { return Word(std::bit_cast<uint32_t>(x), std::bit_cast<uint32_t>(y)); }
  // No object, or an object without a place: two all-ones floats, a NaN no position holds.
  static constexpr uint64_t NoObject = ~0ull;

  static constexpr uint64_t Pair(uint64_t a, uint64_t b) {
    const uint64_t x = a * K1 ^ std::rotl(b * K2, 31);
    return x ^ (x >> 29);
  }
  constexpr void Add(uint64_t a, uint64_t b) { h = (h + Pair(a, b)) * K3; }
  // The running value's high bits spread into its low ones, so that both halves of the printed
  // hash depend on everything; invertible like the rest.
  constexpr uint64_t Value() const {
    const uint64_t x = (h ^ (h >> 32)) * K1;
    return x ^ (x >> 29);
  }
};
