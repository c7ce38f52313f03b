/*
 * Holds an attack's current target and records the shots it launches. The lock-on calls store the
 * target that GetTargetPosition reads, so its answer depends on the latest lock.
 */
#include "battle/units/standins/AttackDataStandIn.h"

#include "battle/units/objects/BattleObject.h"

AttackData::AttackData(BattleObject* owner, std::shared_ptr<const CharacterDataBase> data)
    : m_owner(owner), m_data(std::move(data)) {}

// Shots already recorded and the attack callback survive a reset.
void AttackData::Reset() {
  m_lockOnTarget = nullptr;
  m_blockCharacter = nullptr;
  m_criticalRate = 0;
}

void AttackData::Attack(engine::Vector3 shotPos) {
  m_shots.push_back(shotPos);
  if (m_onAttack) m_onAttack(shotPos);
}

bool AttackData::LockOnTarget() {
  // Cleared first, so a failed search cannot leave the previous target locked.
  m_lockOnTarget = nullptr;
  if (m_owner == nullptr) return false;
  const auto targets = m_owner->GetTargetableBattleObjects();
  if (!targets.empty()) m_lockOnTarget = targets.front();
  return m_lockOnTarget != nullptr;
}

bool AttackData::LockOnBlocker() {
  m_lockOnTarget = m_blockCharacter;
  return m_lockOnTarget != nullptr;
}

engine::Vector3 AttackData::GetTargetPosition() const {
  if (m_lockOnTarget != nullptr) return m_lockOnTarget->transform()->position();
  return m_owner != nullptr ? m_owner->transform()->position() : engine::Vector3{};
}
