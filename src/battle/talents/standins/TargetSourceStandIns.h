#pragma once

// STAND-IN for a candidate source of talent target lists: the collision grid's targetable
// objects (the enemy, player and token managers are the real ones). It keeps the objects
// registered with it in order. The ranges-and-grid issue replaces this file.

#include <vector>

#include "battle/units/objects/BattleObject.h"
#include "engine/core/Object.h"
#include "foundation/core/Singleton.h"

class TargetSourceListStandIn {
 public:
  void Register(engine::Ref<BattleObject> object) { m_objects.push_back(std::move(object)); }
  void ClearObjects() { m_objects.clear(); }
  // Every registered object, in registration order.
  const std::vector<engine::Ref<BattleObject>>& GetBattleObjects() const { return m_objects; }
  // The live, targetable members in registration order; invincible ones only when asked for.
  std::vector<BattleObject*> Targetable(bool isIncludeInvincible) const {
    std::vector<BattleObject*> out;
    for (const auto& o : m_objects) {
      BattleObject* object = o.get();
      if (object == nullptr || !object->IsTargetable()) continue;
      if (!isIncludeInvincible && object->IsInvincible()) continue;
      out.push_back(object);
    }
    return out;
  }

 private:
  std::vector<engine::Ref<BattleObject>> m_objects;
};

class CollisionManager : public Singleton<CollisionManager>, public TargetSourceListStandIn {
 public:
  std::vector<BattleObject*> GetTargetableBattleObjectsAll(bool isIncludeInvincible) const {
    return Targetable(isIncludeInvincible);
  }
};
