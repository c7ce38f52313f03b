#include "engine/random/Random.h"

#include <chrono>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

struct SharedRandomStream {
  XorShift128 stream{Random::kDefaultSeed};
};
XorShift128& Shared() { return ResettableStatic<SharedRandomStream>().stream; }

// 0001-01-01 to 1970-01-01 in 100-ns ticks.
constexpr int64_t kUnixEpochTicks = 621355968000000000;

}  // namespace

void Random::InitState(int32_t seed) { Shared().InitState(seed); }

int32_t Random::InitStateFromTime() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const int64_t ticks =
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(since_epoch).count() +
      kUnixEpochTicks;
  const int32_t seed = XorShift128::SeedFromTicks(ticks);
  Shared().InitState(seed);
  return seed;
}

Random::State Random::GetState() { return Shared().GetState(); }

void Random::SetState(const State& state) { Shared().SetState(state); }

uint32_t Random::NextUInt() { return Shared().NextUInt(); }

int Random::Range(int min, int max) { return Shared().Range(min, max); }

float Random::Range(float min, float max) { return Shared().Range(min, max); }

float Random::Value() { return Shared().Value(); }

}  // namespace engine
