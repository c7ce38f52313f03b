#pragma once

// STAND-IN for the player-unit and token managers as candidate sources of the collision grid and
// of talent target lists (the enemy manager is the real one). Each keeps the objects registered
// with it in order; the token list also keeps which tokens attack. The player-manager and token
// issues replace this file.

#include <algorithm>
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
  // dest with the live members whose collider is active, in registration order.
  template <class List>
  List& GetActiveColliderBattleObjects(List& dest) const {
    for (const auto& o : m_objects)
      if (o != nullptr && o->IsActiveCollider()) dest.push_back(o.get());
    return dest;
  }

 private:
  std::vector<engine::Ref<BattleObject>> m_objects;
};

class TokenManager : public Singleton<TokenManager>, public TargetSourceListStandIn {
 public:
  std::vector<BattleObject*> GetTargetableTokens() const { return Targetable(false); }
  // Marks a registered token as one that attacks.
  void SetAttackFuncEnable(const engine::Ref<BattleObject>& token, bool enable) {
    std::erase(m_attackTokens, token);
    if (enable) m_attackTokens.push_back(token);
  }
  // dest with the live registered tokens that attack, in registration order.
  template <class List>
  List& GetAttackTokens(List& dest) const {
    for (const auto& o : GetBattleObjects())
      if (o != nullptr && std::find(m_attackTokens.begin(), m_attackTokens.end(), o) != m_attackTokens.end())
        dest.push_back(o.get());
    return dest;
  }

 private:
  std::vector<engine::Ref<BattleObject>> m_attackTokens;
};
