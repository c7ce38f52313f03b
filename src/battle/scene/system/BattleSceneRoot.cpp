/*
 * Gives the battle scene's root transform through a replaceable provider function, which a static
 * reset empties.
 */
#include "battle/scene/system/BattleSceneRoot.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace {

std::function<engine::Transform*()>& BattleSceneRootProvider() {
  static std::function<engine::Transform*()>* provider = [] {
    // Never freed, so the pointer held by the reset callback stays valid; the reset clears the
    // function inside it.
    auto* made = new std::function<engine::Transform*()>();
    engine::RegisterStaticReset([made] { *made = nullptr; });
    return made;
  }();
  return *provider;
}

}  // namespace

engine::Transform* BattleSceneRoot::Get() {
  const std::function<engine::Transform*()>& provider = BattleSceneRootProvider();
  // Without a provider the caller gets null.
  return provider ? provider() : nullptr;
}

void BattleSceneRoot::Set(std::function<engine::Transform*()> provider) { BattleSceneRootProvider() = std::move(provider); }
