#pragma once

#include <cstdint>

#include "engine/random/XorShift128.h"

namespace engine {

// The shared generator: a static facade over one XorShift128 state, used for everything that
// does not keep a generator of its own (battles keep their own XorShift128).
//
// At start, and after ResetAllStatics(), the state is InitState(kDefaultSeed). It is seeded from
// the clock only when a caller asks (InitStateFromTime).
class Random {
 public:
  using State = XorShift128::State;

  static constexpr int32_t kDefaultSeed = 0;

  static void InitState(int32_t seed);
  // Seeds from the device clock (UTC, 100-ns ticks since 0001-01-01, low 32 bits as a signed
  // int) and returns the seed used, so that a caller can record it.
  static int32_t InitStateFromTime();

  static State GetState();
  static void SetState(const State& state);

  static uint32_t NextUInt();
  static int Range(int min, int max);        // see XorShift128::Range(int, int)
  static float Range(float min, float max);  // see XorShift128::Range(float, float)
  static float Value();                      // [0, 1], both ends included
};

}  // namespace engine
