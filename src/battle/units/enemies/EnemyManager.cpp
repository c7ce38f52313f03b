#include "battle/units/enemies/EnemyManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "engine/core/LentList.h"
#include "engine/core/ObjectReleases.h"

bool EnemyManager::IsExcludeAllBattleObject() const {
  const bool anyToDestroy = std::any_of(m_battleObjects.begin(), m_battleObjects.end(), [](const engine::Ref<Enemy>& e) {
    return e != nullptr && !e->IgnoreDestroyTargetFlag();
  });
  return !anyToDestroy && m_lostObjects.empty();
}

void EnemyManager::Action() {
  LostObjectsAction();
  // The handles are resolved together first, so that their slots' misses overlap instead of each
  // waiting in turn; the pointers serve while no object was released (a step may release an
  // enemy), the handles after.
  const Snapshot list(m_battleObjects);
  static thread_local engine::SpareLists<Enemy*> spareResolved;
  engine::LentList<Enemy*> lent(spareResolved);
  std::vector<Enemy*>& resolved = lent.Get();
  resolved.reserve(static_cast<std::size_t>(list.end() - list.begin()));
  for (const engine::Ref<Enemy>& e : list) resolved.push_back(e.get());
  const std::uint64_t releases = engine::ReleasedObjectCount();
  const auto first = list.begin();
  const auto at = [&](std::ptrdiff_t i) {
    return engine::ReleasedObjectCount() == releases ? resolved[static_cast<std::size_t>(i)] : (first + i)->get();
  };
  // Each enemy's step first waits on lines far into it and on what they point at: the next
  // enemies' are asked for while this one runs, three ahead the fields, two ahead the handles'
  // slots, one ahead what they resolve to.
  const std::ptrdiff_t count = list.end() - first;
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    for (std::ptrdiff_t ahead = 3; ahead >= 1; --ahead) {
      if (count - i <= ahead) continue;
      if (const Enemy* later = at(i + ahead)) later->PrefetchAction(static_cast<int>(3 - ahead));
    }
    if (Enemy* o = at(i)) o->Action();
  }
}

engine::Ref<Enemy> EnemyManager::GetBattleEnemyByAppIndex(int index) const {
  for (const auto& e : m_battleObjects)
    if (e != nullptr && e->AppIndex == index) return e;
  return nullptr;
}

std::vector<engine::Ref<Enemy>> EnemyManager::GetBattleEnemyEnumerableByEnemyIndex(int index) const {
  std::vector<engine::Ref<Enemy>> out;
  for (const auto& e : m_battleObjects)
    if (e != nullptr && e->Data != nullptr && e->Data->Id() == index) out.push_back(e);
  return out;
}

int EnemyManager::GetBattleEnemyCountByEnemyIndex(int index) const {
  return static_cast<int>(GetBattleEnemyEnumerableByEnemyIndex(index).size());
}

void EnemyManager::DeadAllEnemyBySlaveMasterAppIndex(int index) {
  for (const auto& e : std::vector<engine::Ref<Enemy>>(m_battleObjects))
    if (e != nullptr && e->SlaveMasterAppIndex() == index) e->Dead();
}

void EnemyManager::ResurrectionEnemyBySlaveMasterAppIndex(int index, bool appAnimFlag, bool appInvincibleFlag) {
  for (const auto& e : std::vector<engine::Ref<Enemy>>(m_battleObjects))
    if (e != nullptr && e->SlaveMasterAppIndex() == index) FullRecoveryEnemyByObject(e);
  std::vector<std::shared_ptr<CreateElementEnemyData>> revive;
  for (const auto& record : m_deathObjects)
    if (record != nullptr && record->SlaveMasterAppIndex == index) revive.push_back(record);
  std::erase_if(m_deathObjects, [index](const auto& r) { return r != nullptr && r->SlaveMasterAppIndex == index; });
  for (const auto& record : revive) AddBattleObject(record->CreateReviveEnemy(true, "", appAnimFlag, appInvincibleFlag));
}

void EnemyManager::FullRecoveryEnemyByObject(const engine::Ref<Enemy>& enemy) {
  if (enemy == nullptr) return;
  DamageCalcManager::Instance()->Add(std::make_shared<DamageCalculater>(SlaveRevivalCauseName, enemy->MaxLife(),
                                                                        static_cast<const AttributeData*>(nullptr),
                                                                        enemy.get(), eDamageCalcType::Heal, false, 100));
}

std::vector<BattleObject*> EnemyManager::GetTargetableEnemies() const {
  std::vector<BattleObject*> out;
  for (const auto& e : GetTargetableBattleObjects(false).ToList()) out.push_back(e.get());
  return out;
}

void EnemyManager::ActLost(const engine::Ref<Enemy>&) {}

void EnemyManager::AddDeathObject(const engine::Ref<Enemy>& enemy) {
  // A record is read only to bring a slave back with its master: one without a master would be
  // kept to the battle's end, with its data and statistics, for nothing.
  if (enemy == nullptr || enemy->SlaveMasterAppIndex() == CreateElementEnemyData::InvalidSlaveMasterAppIndex) return;
  m_deathObjects.push_back(enemy->GetElementBaseData());
}

engine::Ref<Enemy> EnemyManager::CreateBattleObject(const std::shared_ptr<CreateElementEnemyData>& data) {
  if (data == nullptr) return nullptr;
  if (data->BossFlag) return BossEnemy::Create(data);
  return Enemy::Create(data);
}

void EnemyManager::CreateBattleObjectAfter(const engine::Ref<Enemy>& enemy,
                                           const std::shared_ptr<CreateElementEnemyData>& data) {
  if (!data->AppAnimFlag) enemy->FadeIn(AppFadeTime);
  if (data->SlaveMasterAppIndex == CreateElementEnemyData::InvalidSlaveMasterAppIndex) return;
  if (const engine::Ref<Enemy> master = GetBattleEnemyByAppIndex(data->SlaveMasterAppIndex)) {
    master->SetSlaveAppIndex(enemy->AppIndex);
  }
}
