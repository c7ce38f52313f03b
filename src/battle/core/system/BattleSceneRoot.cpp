/*
 * Keeps one provider per thread and asks it again at each Get, so the root is whatever it returns
 * at that moment.
 */
#include "battle/core/system/BattleSceneRoot.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace {

// The thread's provider, forgotten by a reset of its statics.
struct BattleSceneRootSlot {
  std::function<engine::Transform*()> provider;
};

std::function<engine::Transform*()>& BattleSceneRootProvider() {
  return engine::ResettableStatic<BattleSceneRootSlot>().provider;
}

}  // namespace

engine::Transform* BattleSceneRoot::Get() {
  const std::function<engine::Transform*()>& provider = BattleSceneRootProvider();
  // Calling an empty std::function would throw, so null answers instead.
  return provider ? provider() : nullptr;
}

void BattleSceneRoot::Set(std::function<engine::Transform*()> provider) { BattleSceneRootProvider() = std::move(provider); }
