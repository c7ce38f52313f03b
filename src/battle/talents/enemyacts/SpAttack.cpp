/*
 * Turns a special attack row into a single area missile owned by a character. Create resolves the
 * row and yields null without an owner or a known id. AttackArea then works out the impact point,
 * has the loader build a missile from a row derived from the attack's own blast fields, and hands
 * it to the manager.
 */
#include "battle/talents/enemyacts/SpAttack.h"

#include <string>

#include "battle/talents/enemyacts/SpActionDatabase.h"
#include "battle/units/characters/Character.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/missiles/MissileResourceLoader.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"

// Built on the first call and reused, so the returned reference lives inside this object. Fields
// not copied here keep the defaults of cMissileData.
const cMissileData& SpecialAttackData::MissileBaseData() {
  if (!m_missileBaseData) {
    cMissileData row;
    row.landEffect = m_baseData.landEffect;
    row.blastEffect = m_baseData.blastEffect;
    row.landHitType = m_baseData.landHitType;
    row.blastHitType = m_baseData.blastHitType;
    row.blastShape = m_baseData.blastShape;
    row.blastRange = m_baseData.blastRange;
    row.blastBreadth = m_baseData.blastBreadth;
    row.blastRotate = m_baseData.blastRotate;
    row.highestPoint = m_baseData.highestPoint;
    m_missileBaseData = row;
  }
  return *m_missileBaseData;
}

std::unique_ptr<SpecialAttack> SpecialAttack::Create(int specialAttackId, Character* owner) {
  if (owner == nullptr) return nullptr;
  const cSpecialAttackData* row = SpecialActionDatabase::Instance()->GetSpecialAttackData(specialAttackId);
  if (row == nullptr) {
    engine::Debug::LogError(engine::text::Format("not found SpecialAttack:{0}", specialAttackId));
    return nullptr;
  }
  return std::make_unique<SpecialAttack>(owner, *row);
}

void SpecialAttack::AttackArea(const std::vector<engine::Ref<BattleObject>>& excludeObjects) {
  Character* owner = mOwner.get();
  if (owner == nullptr) return;
  const cSpecialAttackData& row = m_specialAttackData.BaseData();
  const engine::Vector3 offset{static_cast<float>(row.posX) / 100.f, static_cast<float>(row.posY) / 100.f, 0.f};
  engine::Vector3 point;
  if (row.type == SpecialAttackType::AreaPoint) {
    point = offset;
  } else if (row.type == SpecialAttackType::AreaDirection) {
    const engine::Vector3 own = owner->GetPosition();
    // Only x is mirrored: an owner at x = 1 facing left with posX 200 aims at x = -1.
    point = {own.x + (owner->IsLookAtRight() ? offset.x : -offset.x), own.y + offset.y, own.z + offset.z};
  }
  DamageCalculater assault(owner, nullptr, nullptr, true);
  engine::Ref<Missile> missile = MissileResourceLoader::Instance()->CreateMissile(
      m_specialAttackData.MissileBaseData(), 0, assault, engine::Vector3{}, point, owner->ObjectType(), false);
  if (missile == nullptr) return;
  // Set before the manager receives the missile, so the exclusions are in place from its first
  // update.
  missile->SetExcludeObjects(excludeObjects);
  MissileManager::Instance()->AddMissile(missile);
}
