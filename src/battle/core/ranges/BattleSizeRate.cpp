/*
 * Keeps the rate and its one listener together in a single world static.
 */
#include "battle/core/ranges/BattleSizeRate.h"

#include <algorithm>
#include <utility>

void BattleSizeRate::Set(float rate) {
  State& state = WorldStatic<State>();
  state.rate = std::max(MinRate, rate);
  // The rate is stored first, so a listener that calls Get reads the new one.
  if (state.listener) state.listener(state.rate);
}

void BattleSizeRate::OnChange(std::function<void(float)> listener) { WorldStatic<State>().listener = std::move(listener); }
