/*
 * Passes every call to one generator held in a resettable static, so all callers draw from the
 * same sequence.
 */
#include "account/states/GameRandom.h"

#include "engine/core/StaticReset.h"

namespace {

struct Stream {
  engine::XorShift128 generator;
};

// Looked up on each call and not kept, so no reference outlives a static reset.
engine::XorShift128& Generator() { return engine::ResettableStatic<Stream>().generator; }

}  // namespace

void GameRandom::InitState(int32_t seed) { Generator().InitState(seed); }

engine::XorShift128::State GameRandom::GetState() { return Generator().GetState(); }

void GameRandom::SetState(const engine::XorShift128::State& state) { Generator().SetState(state); }

int GameRandom::Range(int min, int max) { return Generator().Range(min, max); }
