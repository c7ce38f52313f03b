#pragma once

#include "battle/talents/standins/TargetSourceStandIns.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/standins/DeployStandIns.h"

namespace grid_test {

// Puts a test object where the grid's queries find it: player units (not tokens) in the player
// list, every other object in the token list. Plain test objects are not enemies of the enemy manager; in the
// token list they still come after the player units, as enemies do, when registered before tokens.
inline void RegisterCandidate(engine::Ref<BattleObject> object) {
  if (object != nullptr && HasFlag(object->ObjectType(), eBattleObjectType::Player) && !object->IsToken() &&
      !HasFlag(object->ObjectType(), eBattleObjectType::Token)) {
    PlayerManager::Instance()->Register(std::move(object));
  } else {
    TokenManager::Instance()->Register(std::move(object));
  }
}

inline void ClearCandidates() {
  PlayerManager::Instance()->ClearObjects();
  TokenManager::Instance()->ClearObjects();
}

}  // namespace grid_test
