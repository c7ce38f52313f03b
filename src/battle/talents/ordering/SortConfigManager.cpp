/*
 * Ranks attack candidates by turning them into signed numeric keys, entry by entry of a sort
 * configuration, with the smaller key going first. Init takes the table from the master data
 * cache; SortTargetList finds the row through FindConfig, builds the condition objects on first
 * need and runs a stable sort over Compare. The condition map and its flag must change together,
 * since a set flag with an empty map would turn every condition key into 0.
 */
#include "battle/talents/ordering/SortConfigManager.h"

#include <algorithm>
#include <cmath>

#include "battle/core/cores/CoreManager.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/targeting/AttackData.h"
#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/sort/cSortConfigTable.h"

namespace {

using SortType = SortConfigManager::SortType;
using ConditionType = SortConfigManager::InvokingConditionType;

// The condition a condition-type entry asks about, or None for the other entries.
ConditionType ConditionOf(SortType type) {
  // The number is carried over unchanged, so the entries from IsUnit to IsHealAttack must have the
  // same numbers as Unit to HealAttack. Renumbering one enum alone would make an entry test the
  // wrong condition.
  const int value = static_cast<int>(type);
  if (value >= static_cast<int>(SortType::IsUnit) && value <= static_cast<int>(SortType::IsHealAttack)) {
    return static_cast<ConditionType>(value);
  }
  return ConditionType::None;
}

// Compare skips an entry whose type is not listed here, so a later entry decides. A new type needs
// a line here and a case in IntKey; with the line alone it finds no condition there and ties all
// objects at 0.
bool IsKnown(SortType type) {
  switch (type) {
    case SortType::IsUnit:
    case SortType::IsToken:
    case SortType::IsBoss:
    case SortType::IsFly:
    case SortType::IsPhysicalAttack:
    case SortType::IsMagicAttack:
    case SortType::IsIgnoreAttack:
    case SortType::IsHealAttack:
    case SortType::RemainingHpRate:
    case SortType::RemainingHpActual:
    case SortType::Hp:
    case SortType::Power:
    case SortType::Defense:
    case SortType::MagicDefense:
    case SortType::IsBlock:
    case SortType::ObjectDistance:
    case SortType::RouteDistance:
    case SortType::Hate:
    case SortType::FarHate:
    case SortType::SkillHate:
    case SortType::Appearance: return true;
    default: return false;
  }
}

// min(100, life x 100 / max life), 0 without a maximum.
int64_t LifePercent(const BattleObject& object) {
  const int64_t max = object.MaxLife();
  if (max == 0) return 0;
  // Multiplies in 64 bits before dividing, and the division truncates: 2 of 3 life gives 200 / 3 =
  // 66.
  return std::min<int64_t>(100, static_cast<int64_t>(object.Life()) * 100 / max);
}

// The integer key of one object for one entry (s = +1 or -1).
int64_t IntKey(SortType type, int64_t s, BattleObject* object, const AttackData& attack) {
  switch (type) {
    // Uses the lost share, so an ascending entry starts with the healthiest: 80 of 100 life gives
    // 20, 100 of 1000 gives 90. A maximum of 0 counts as everything lost, key 100.
    case SortType::RemainingHpRate: return (100 - LifePercent(*object)) * s;
    case SortType::RemainingHpActual: return static_cast<int64_t>(object->Life()) * s;
    case SortType::Hp: return static_cast<int64_t>(object->MaxLife()) * s;
    case SortType::Power: return static_cast<int64_t>(object->Power()) * s;
    case SortType::Defense: return static_cast<int64_t>(object->Defense()) * s;
    case SortType::MagicDefense: return static_cast<int64_t>(object->MagicDefense()) * s;
    case SortType::IsBlock: return static_cast<int64_t>(attack.GetBlockPriority(object)) * s;
    case SortType::RouteDistance:
      return static_cast<int64_t>(CoreManager::Instance()->GetCoreDistance(object->GetPosition())) * s;
    case SortType::Hate: return static_cast<int64_t>(object->Hate()) * s;
    case SortType::FarHate: return static_cast<int64_t>(object->FarHate()) * s;
    case SortType::SkillHate: {
      const auto& hate = attack.HateInvokingCondition();
      // A match is worth s and a miss 0, so a descending entry (-1) brings matches to the front
      // and an ascending one (+1) sends them to the back.
      return hate != nullptr && hate->Check(object, object->Data.get()) ? s : 0;
    }
    case SortType::Appearance: return static_cast<int64_t>(object->AppIndex) * s;
    default: {
      const ConditionType condition = ConditionOf(type);
      return SortConfigManager::Instance()->CheckInvokingCondition(condition, object, static_cast<int>(s));
    }
  }
}

// Planar distance on x and y; z does not count. It stays a float so that 2.4 goes ahead of 2.6,
// where an integer key would tie both at 2.
float DistanceKey(float s, BattleObject* object, const AttackData& attack) {
  const engine::Vector3 from = attack.GetAttackerPosition();
  const engine::Vector3 to = object->GetPosition();
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  return std::sqrt(dx * dx + dy * dy) * s;
}

}  // namespace

void SortConfigManager::Init() {
  using pav::database::DataBaseManager;
  const auto db = DataBaseManager::Instance();
  mSortConfigTable =
      db != nullptr ? db->LoadFromCache<cSortConfigTable>(DataBaseManager::FILE_NAME_SORT_CONFIG_DATA) : nullptr;
  if (mSortConfigTable == nullptr) {
    engine::Debug::LogError("SortConfigManager: sort_config.asset is not loaded; targets keep their order");
  }
  mInvokingConditionDic.clear();
  mInitInvokingConditionFlag = false;
}

void SortConfigManager::SetSortConfigTableForTest(std::shared_ptr<const cSortConfigTable> table) {
  mSortConfigTable = std::move(table);
  mInvokingConditionDic.clear();
  mInitInvokingConditionFlag = false;
}

void SortConfigManager::ActClear() {
  mInvokingConditionDic.clear();
  mInitInvokingConditionFlag = false;
}

// Reads attackData unchecked, so the caller must have ruled out null, as SortTargetList does. The
// row belongs to the table; a comparer kept in a slot holds the same raw pointer and must be
// re-aimed before its next use.
const cSortConfigData* SortConfigManager::FindConfig(const AttackData* attackData) const {
  if (mSortConfigTable == nullptr) return nullptr;
  const cSortConfigData* row = mSortConfigTable->GetData(attackData->SortConfigIndex());
  if (row == nullptr || row->data.empty()) return nullptr;
  return row;
}

void SortConfigManager::InitInvokingCondition() {
  mInvokingConditionDic.clear();
  const auto make = [this](ConditionType type, std::initializer_list<eTalentCondType> kinds) {
    auto condition = std::make_shared<InvokingCondition>();
    for (const eTalentCondType kind : kinds) condition->AddCondition(kind, 1);
    mInvokingConditionDic[type] = std::move(condition);
  };
  make(ConditionType::Unit, {eTalentCondType::IsPlayerUnit, eTalentCondType::IsEnemyUnit});
  make(ConditionType::Token, {eTalentCondType::IsToken});
  make(ConditionType::Boss, {eTalentCondType::IsBoss});
  make(ConditionType::Fly, {eTalentCondType::IsFly});
  make(ConditionType::PhysicalAttack, {eTalentCondType::IsPhysicalAttack});
  make(ConditionType::MagicAttack, {eTalentCondType::IsMagicAttack});
  make(ConditionType::IgnoreAttack, {eTalentCondType::IsIgnoreAttack});
  make(ConditionType::HealAttack, {eTalentCondType::IsHealAttack});
  mInitInvokingConditionFlag = true;
}

// Does not build the conditions itself: between a clear and the next sort with a usable row the
// map is empty and the answer is 0. None has no map entry, so it gives 0 at any time.
int SortConfigManager::CheckInvokingCondition(InvokingConditionType type, BattleObject* battleObj, int sortValue) {
  if (battleObj == nullptr) return 0;
  const auto it = mInvokingConditionDic.find(type);
  if (it == mInvokingConditionDic.end() || it->second == nullptr) return 0;
  return it->second->Check(battleObj, battleObj->Data.get()) ? sortValue : 0;
}

int SortConfigManager::BattleObjectSortComparer::Compare(BattleObject* x, BattleObject* y) const {
  // The identity test also covers two null pointers; stable_sort needs an object never to precede
  // itself.
  if (m_attackData == nullptr || m_configData == nullptr || x == y) return 0;
  // A missing object has nothing to be ordered by: behind every present one.
  if (x == nullptr || y == nullptr) return x == nullptr ? 1 : -1;
  for (const cSortConfig& entry : m_configData->data) {
    if (!IsKnown(entry.type)) continue;
    if (entry.type == SortType::SkillHate && m_attackData->HateInvokingCondition() == nullptr) continue;
    const int64_t s = entry.ascendingOrder ? 1 : -1;
    if (entry.type == SortType::ObjectDistance) {
      const float kx = DistanceKey(static_cast<float>(s), x, *m_attackData);
      const float ky = DistanceKey(static_cast<float>(s), y, *m_attackData);
      if (kx < ky) return -1;
      if (kx > ky) return 1;
      continue;
    }
    const int64_t kx = IntKey(entry.type, s, x, *m_attackData);
    const int64_t ky = IntKey(entry.type, s, y, *m_attackData);
    if (kx < ky) return -1;
    if (kx > ky) return 1;
  }
  return 0;
}
