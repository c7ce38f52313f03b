/*
 * Passes a lost target on to the missiles in flight and reports whether one of them is still
 * moving.
 */
#include "battle/units/missiles/MissileManager.h"

#include <algorithm>

void MissileManager::LostMissileTarget(BattleObject* lostTarget) {
  const auto& missiles = mMissiles.Active();
  for (size_t i = 0; i < missiles.size(); ++i) {
    if (missiles[i] != nullptr) missiles[i]->TryLostTarget(lostTarget);
  }
}

// Stopped missiles do not count, and an empty list gives false.
bool MissileManager::IsEnableDoingMissile() const {
  const auto& missiles = mMissiles.Active();
  return std::any_of(missiles.begin(), missiles.end(),
                     [](const engine::Ref<Missile>& m) { return m != nullptr && !m->IsStop; });
}
