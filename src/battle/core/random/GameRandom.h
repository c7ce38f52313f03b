#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/random/XorShift128.h"

// The only source of random numbers for battle rules. It keeps a generator of its own (the same
// xorshift128 as the engine's shared one), so that battle draws advance only this state and no
// presentation draw from the shared generator ever moves it: a replay seeded alike draws alike.
// The state lives until the next seeding; a closing battle does not clear it.
class GameRandom {
 public:
  // Seeds from the local clock (100-ns ticks since 0001-01-01, low 32 bits as a signed int, so
  // the seed may be negative) and returns the seed for the battle log.
  static int32_t Init();
  static void Init(int32_t seed);

  // min <= n < max; min when max equals min. One draw either way.
  static int Range(int min, int max);
  // min <= x <= max, both ends reachable. One draw.
  static float Range(float min, float max);

  // Fisher-Yates from the back: exactly count - 1 draws (none for 0 or 1 element).
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 1;) {
      const auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i) + 1));
      if (i != j) std::swap(list[i], list[j]);
    }
  }

  // The whole state, for replay checks and state hashes.
  static engine::XorShift128::State GetState();
  static void SetState(const engine::XorShift128::State& state);

  // The seed the local clock gives for a reading of `ticks`.
  static int32_t SeedFromLocalTicks(int64_t ticks) { return engine::XorShift128::SeedFromTicks(ticks); }
};
