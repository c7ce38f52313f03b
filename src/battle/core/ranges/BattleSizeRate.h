#pragma once

#include <functional>

#include "foundation/core/StateWorld.h"

// How much larger than drawn the stage's distances are: ranges, speeds and spreads are scaled by
// it. The battle holds it and the map's layout sets it; what is drawn follows through the one
// listener the battle scene installs.
class BattleSizeRate {
 public:
  static constexpr float MinRate = 0.01f;

  // Read by the range checks and the bone lookups every tick: a plain value, inline.
  [[gnu::always_inline]] static float Get() { return WorldStatic<State>().rate; }
  // At least MinRate; the listener hears the rate set.
  static void Set(float rate);
  // Replaces the listener (none: the rate is only kept). The world forgets it with the rate.
  static void OnChange(std::function<void(float)> listener);

 private:
  struct State {
    float rate = 1.f;  // 1 until set
    std::function<void(float)> listener;
  };
};
