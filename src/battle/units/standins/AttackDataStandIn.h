#pragma once

// STAND-IN for the targeting and attack-launch settings of an attacking object: a lock-on that
// takes the first targetable object in range, the block character, the healing limit and a
// record of the shots launched. The targeting issue replaces this file.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

class BattleObject;
class CharacterDataBase;

class AttackData {
 public:
  AttackData(BattleObject* owner, std::shared_ptr<const CharacterDataBase> data);

  void Reset();
  // Launches one shot from the position.
  void Attack(engine::Vector3 shotPos);
  bool LockOnTarget();
  bool LockOnBlocker();
  engine::Ref<BattleObject> GetLockOnTarget() const { return m_lockOnTarget; }
  void SetLockOnTarget(engine::Ref<BattleObject> target) { m_lockOnTarget = std::move(target); }
  // Where the locked target stands; the owner's own position without one.
  engine::Vector3 GetTargetPosition() const;

  // Forgets the targets of the attack (a motion-only attack hits nobody).
  void ClearTargets() { m_lockOnTarget = nullptr; }
  // The critical damage rate of the attack becomes at least rate.
  void SetCritical(int rate) {
    if (rate > m_criticalRate) m_criticalRate = rate;
  }
  bool IsBlock() const { return m_isBlock; }

  engine::Ref<BattleObject> m_blockCharacter;
  int m_healingLimit = 0;
  int m_criticalRate = 0;
  bool m_isBlock = false;
  int m_targetNum = 0;
  int m_missileIndex = 0;
  int m_sortConfig = 0;
  int m_targetType = 0;
  int m_hitType = 0;
  // Times the attack type was worked out again after a missile change.
  int m_attackTypeUpdates = 0;
  std::vector<engine::Vector3> m_shots;
  std::function<void(engine::Vector3)> m_onAttack;

 private:
  BattleObject* m_owner;
  std::shared_ptr<const CharacterDataBase> m_data;
  engine::Ref<BattleObject> m_lockOnTarget;
};
