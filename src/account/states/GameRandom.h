#pragma once

#include <cstdint>

#include "engine/random/XorShift128.h"

// The battle's own random stream, held apart from the engine's shared generator so that a
// recorded battle replays the same draws. Starts seeded with 0 and returns there on every
// static reset. The battle scene seeds it and saves or restores its state whole.
class GameRandom {
 public:
  static void InitState(int32_t seed);
  static engine::XorShift128::State GetState();
  static void SetState(const engine::XorShift128::State& state);
  // An integer in [min, max), or min when max equals min; one draw either way.
  static int Range(int min, int max);
};
