#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "masterdata/battle/cBattleActionTables.h"

class BattleObject;
class Character;

// A special-attack row and the missile row built from it on first use: its land and blast
// effects, hit types, blast shape, range, breadth, rotation and highest point, the rest default.
class SpecialAttackData {
 public:
  explicit SpecialAttackData(cSpecialAttackData baseData) : m_baseData(std::move(baseData)) {}
  const cSpecialAttackData& BaseData() const { return m_baseData; }
  const cMissileData& MissileBaseData();

 private:
  cSpecialAttackData m_baseData;
  std::optional<cMissileData> m_missileBaseData;
};

// The area missile of an engagement attack.
class SpecialAttack {
 public:
  // None without owner or for an unknown id (logged).
  static std::unique_ptr<SpecialAttack> Create(int specialAttackId, Character* owner);
  SpecialAttack(Character* owner, cSpecialAttackData row) : mOwner(owner), m_specialAttackData(std::move(row)) {}

  // Fires the area missile; the listed objects are not hit.
  void AttackArea(const std::vector<engine::Ref<BattleObject>>& excludeObjects);

  engine::Ref<Character> mOwner;
  SpecialAttackData m_specialAttackData;
};
