#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// The game's seedable generator: xorshift128 over four 32-bit words. The seeding and the range
// mappings are fixed here for good, because recorded battles replay only with the same sequence.
//
//   InitState(seed): x = (uint32)seed, y = x * 1812433253 + 1, z = y * 1812433253 + 1,
//                    w = z * 1812433253 + 1 (all modulo 2^32).
//   NextUInt():      t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8).
//
// Every Range and Value call consumes exactly one NextUInt(), whatever its arguments, so the
// number of draws never depends on the data being drawn for.
class XorShift128 {
 public:
  // The whole generator state. Save and restore it whole; a part of it is meaningless.
  struct State {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t z = 0;
    uint32_t w = 0;

    bool operator==(const State&) const = default;

    // As plain non-negative integers (each 0 .. 4294967295), in the order x, y, z, w, for JSON.
    std::array<int64_t, 4> ToInts() const;
    // The inverse of ToInts. Empty when there are not exactly four values, a value lies outside
    // 0 .. 4294967295, or all four are 0 (a state the generator can never leave, so only damaged
    // data produces it).
    static std::optional<State> FromInts(std::span<const int64_t> values);
  };

  static constexpr uint32_t kSeedMultiplier = 1812433253u;

  // Seeded with 0.
  XorShift128();
  explicit XorShift128(int32_t seed);
  explicit XorShift128(const State& state);

  void InitState(int32_t seed);

  uint32_t NextUInt();

  // min < max: a value in [min, max), max excluded: min + NextUInt() % (max - min), computed in
  // 64 bits so that any pair of ints works (INT_MIN .. INT_MAX included).
  // min == max: min (one draw is still consumed).
  // min > max: the mirror, a value in (max, min]: min - NextUInt() % (min - max).
  int Range(int min, int max);

  // Both ends included: t = (NextUInt() & 0x7FFFFF) / 8388607.0f, result (1 - t) * min + t * max
  // in float, so t = 0 gives exactly min and t = 1 exactly max. Works with min > max as well (the
  // value then lies in [max, min]); a NaN argument gives NaN.
  float Range(float min, float max);

  // A float in [0, 1], both ends included (the t of the float Range).
  float Value();

  const State& GetState() const { return m_state; }
  void SetState(const State& state) { m_state = state; }

  // Seed derived from a clock reading in 100-ns ticks: the low 32 bits read as a signed int
  // (so it may be negative).
  static int32_t SeedFromTicks(int64_t ticks);

 private:
  State m_state;
};

}  // namespace engine
