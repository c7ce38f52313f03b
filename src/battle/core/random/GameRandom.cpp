/*
 * Forwards each battle draw to one generator kept as a world static, and seeds it from a given
 * number or from the device's clock.
 */
#include "battle/core/random/GameRandom.h"

#include <ctime>

#include "engine/core/StaticReset.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/core/StateWorld.h"

namespace {

struct Stream {
  engine::XorShift128 state;
};

engine::XorShift128& Battle() { return WorldStatic<Stream>().state; }

// The device's local time as 100-ns ticks: the (test-settable) UTC clock plus the zone offset.
int64_t LocalNowTicks() {
  const engine::DateTime utc = engine::DateTime::UtcNow();
  const std::time_t now = static_cast<std::time_t>(utc.ToUnixSeconds());
  std::tm local{};
  long offsetSeconds = 0;
  // If the conversion fails, the offset stays 0 and the seed comes from plain UTC. Otherwise
  // tm_gmtoff holds the seconds east of UTC: 32400 for UTC+9, which adds 324,000,000,000 ticks.
  if (localtime_r(&now, &local) != nullptr) offsetSeconds = local.tm_gmtoff;
  return utc.Ticks() + static_cast<int64_t>(offsetSeconds) * engine::TimeSpan::TicksPerSecond;
}

}  // namespace

int32_t GameRandom::Init() {
  const int32_t seed = SeedFromLocalTicks(LocalNowTicks());
  // Seeding goes through the other Init, so passing the returned seed to it later starts the same
  // sequence.
  Init(seed);
  return seed;
}

void GameRandom::Init(int32_t seed) { Battle().InitState(seed); }

int GameRandom::Range(int min, int max) { return Battle().Range(min, max); }

float GameRandom::Range(float min, float max) { return Battle().Range(min, max); }

engine::XorShift128::State GameRandom::GetState() { return Battle().GetState(); }

void GameRandom::SetState(const engine::XorShift128::State& state) { Battle().SetState(state); }
