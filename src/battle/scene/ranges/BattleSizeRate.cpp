#include "battle/scene/ranges/BattleSizeRate.h"

#include <algorithm>
#include <utility>

#include "engine/core/StaticReset.h"

namespace {

std::function<void(float)>& BattleSizeRateListener() {
  static std::function<void(float)> listener;
  return listener;
}

}  // namespace

void BattleSizeRate::KeepReset() {
  // Until the first set or listener the rate is 1 and nobody listens: the reset need not exist
  // before them.
  static const bool resetRegistered = [] {
    engine::RegisterStaticReset([] {
      sRate = 1.f;
      BattleSizeRateListener() = nullptr;
    });
    return true;
  }();
  (void)resetRegistered;
}

void BattleSizeRate::Set(float rate) {
  KeepReset();
  sRate = std::max(MinRate, rate);
  if (const std::function<void(float)>& listener = BattleSizeRateListener()) listener(sRate);
}

void BattleSizeRate::OnChange(std::function<void(float)> listener) {
  KeepReset();
  BattleSizeRateListener() = std::move(listener);
}
