#include "battle/scene/ranges/BattleSizeRate.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

void BattleSizeRate::Set(float rate) {
  // Until the first set the rate is 1 anyway: the reset need not exist before it.
  static const bool resetRegistered = [] {
    engine::RegisterStaticReset([] { sRate = 1.f; });
    return true;
  }();
  (void)resetRegistered;
  sRate = std::max(MinRate, rate);
}
