/*
 * Runs a timed area that queues hits on the objects standing in it. Creation copies the row and
 * turns the given hit into a template without a blocker; AfterSetup then builds the area, without
 * which no target is found. A tick ages the field, picks targets, advances a count per target and
 * queues a copy of the template where the count is due. DamageCalcManager resolves those copies
 * later, so no life changes here.
 */
#include "battle/units/fields/DamageField.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/core/ranges/BattleSizedObjects.h"
#include "battle/core/ranges/RangeData.h"
#include "battle/stage/grid/CollisionManager.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/talents/ordering/SortConfigManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "engine/core/Transform.h"

void DamageField::Setup(const DamageFieldData& data, const DamageCalculater& assaultData, bool isOwnerDeadNotDestroy) {
  mData = std::make_shared<DamageFieldData>(data);
  mIsOwnerDeadNotDestroy = isOwnerDeadNotDestroy;
  const cDamageFieldData& row = mData->BaseData();
  // The share of maximum life applies just to a hit without an attacker; with one, the power
  // carried by assaultData stands.
  mIsDamageMaxHpRate = row.damageRate > 0 && assaultData.Attacker() == nullptr;
  // AddBlocker returns a copy, so the settings below leave the caller's record alone. The blocker
  // stays null until UpdateDamage copies this template for a struck object.
  mAssaultBaseData = assaultData.AddBlocker(nullptr);
  mAssaultBaseData->SetEffect(row.damageEffect, std::nullopt);
  mAssaultBaseData->SetHitType(static_cast<eDamageCalcType>(row.hitType));
  mAssaultBaseData->SetDrawDamage(true);
}

void DamageField::AfterSetup(engine::Vector3 position) {
  transform()->SetLocalPosition(position);
  mRangeData = GetRangeData(position);
  if (mData != nullptr) PlayFieldEffect(mData->BaseData().fieldEffect, position);
}

std::shared_ptr<RangeData> DamageField::GetRangeData(engine::Vector3 position) const {
  if (mData == nullptr) return nullptr;
  const cDamageFieldData& row = mData->BaseData();
  if (row.shape == eRangeShape::None) return nullptr;
  auto range =
      RangeData::CreateShapeRange(row.shape, eRangeStyle::None, row.attackRange, row.attackBreadth, row.attackRotate);
  range->SetCenterPosition(position.x, position.y);
  return range;
}

void DamageField::PlayFieldEffect(int effectId, engine::Vector3 position) {
  mDeleteDrawObjects.clear();
  const cEffectData* data = ParticleResourceLoader::GetLoadDataFromEffectId(effectId);
  if (data == nullptr) return;
  const auto loader = ParticleResourceLoader::Instance();
  engine::Ref<BattleArt> effect = loader != nullptr ? loader->Generate(data->id, engine::Vector3{}) : nullptr;
  if (effect == nullptr) return;
  effect->transform()->SetPosition(position);
  mDeleteDrawObjects.push_back(effect);
}

void DamageField::Action() {
  if (IsStop) return;
  // The strike falls between ageing and the end check, so a field with activeTime 3 can still
  // strike on its third tick and is Lost at the end of it.
  ++mElapsedTime;
  UpdateDamage();
  if (IsLost()) mState = State::Lost;
}

std::vector<BattleObject*> DamageField::TargetList() const {
  // Without an area nothing stands in the field.
  if (mRangeData == nullptr || mData == nullptr) return {};
  // Character switches the side filter off. Otherwise a heal goes to mTargetGroup itself and other
  // hit types to the opposing side: group Player gives Enemy, a group without the Player flag
  // gives Player.
  const bool all = mTargetGroup == eBattleObjectType::Character;
  eBattleObjectType side = eBattleObjectType::None;
  if (!all) {
    if (static_cast<eDamageCalcType>(mData->BaseData().hitType) == eDamageCalcType::Heal) {
      side = mTargetGroup;
    } else {
      side = HasFlag(mTargetGroup, eBattleObjectType::Player) ? eBattleObjectType::Enemy : eBattleObjectType::Player;
    }
  }
  std::vector<BattleObject*> targets;
  for (BattleObject* object : CollisionManager::TargetableList()) {
    if (!all && !HasFlag(object->ObjectType(), side)) continue;
    const int receive = object->ReceiveRangeData() != nullptr ? object->ReceiveRange() : 0;
    if (!mRangeData->InRange(object->GetPosition(), receive)) continue;
    targets.push_back(object);
  }
  // Sorting precedes the cut so that the limit keeps the front of the order, and exclusion
  // precedes it so that excluded objects use up no slot. With mTargetNum 2, five objects in range
  // and the first excluded, the second and third remain.
  targets = SortConfigManager::Instance()->SortTargetList(mAttackData.get(), std::move(targets));
  if (mExcludeObjects.has_value()) {
    std::erase_if(targets, [this](BattleObject* o) {
      return std::any_of(mExcludeObjects->begin(), mExcludeObjects->end(),
                         [o](const engine::Ref<BattleObject>& e) { return e == o; });
    });
  }
  if (mTargetNum > 0 && static_cast<int>(targets.size()) > mTargetNum) targets.resize(static_cast<size_t>(mTargetNum));
  return targets;
}

void DamageField::UpdateDamage() {
  // An object dropped by exclusion or by the target limit is missing here too, so it loses its
  // count like one that walked out.
  const std::vector<BattleObject*> targets = TargetList();
  // Leaving the field forgets an object's count.
  std::erase_if(mDamageBattleObjectDictionary, [&targets](const auto& entry) {
    return std::find(targets.begin(), targets.end(), entry.first.get()) == targets.end();
  });
  const int duration = mData->BaseData().damageDuration;
  const int rate = mData->BaseData().damageRate;
  for (BattleObject* object : targets) {
    auto it = std::find_if(mDamageBattleObjectDictionary.begin(), mDamageBattleObjectDictionary.end(),
                           [object](const auto& entry) { return entry.first == object; });
    int* count = nullptr;
    if (it != mDamageBattleObjectDictionary.end()) {
      count = &it->second;
      ++*count;
    } else {
      // A newcomer starts at 0 on its entry tick, so with duration 30 it is struck on its 31st
      // tick inside and again on the 61st; with duration 0 it is struck at once and on each tick
      // after.
      mDamageBattleObjectDictionary.emplace_back(object, 0);
      count = &mDamageBattleObjectDictionary.back().second;
    }
    if (*count < duration) continue;
    *count = 0;
    if (mIsDamageMaxHpRate) {
      // The 64-bit product keeps a large life times rate from overflowing int; life 1000 at rate
      // 20 gives 200. The power goes into the shared template, so it must be set before the copy
      // below is made.
      mAssaultBaseData->SetPower(static_cast<int>(static_cast<int64_t>(object->MaxLife()) * rate / 100));
    }
    DamageCalcManager::Instance()->Add(mAssaultBaseData->AddBlocker(object));
  }
}

bool DamageField::IsLost() const {
  if (mData == nullptr) return true;
  const int activeTime = mData->BaseData().activeTime;
  // An activeTime of -1 turns the time limit off.
  if (activeTime != -1 && mElapsedTime >= activeTime) return true;
  const BattleObject* attacker = mAssaultBaseData != nullptr ? mAssaultBaseData->Attacker() : nullptr;
  return !mIsOwnerDeadNotDestroy && attacker != nullptr && attacker->IsLost();
}

void DamageField::Delete() {
  // With the range gone TargetList returns nothing, so the field can't strike while its look
  // fades.
  mRangeData = nullptr;
  std::vector<engine::Ref<BattleArt>> looks;
  for (const auto& o : mDeleteDrawObjects) {
    if (o != nullptr) looks.push_back(o);
  }
  if (looks.empty()) {
    IsDelete = true;
    return;
  }
  const engine::Ref<DamageField> self(this);
  for (const auto& look : looks) {
    const engine::Ref<BattleArt> keep = look;
    look->FadeOut(DeleteFadeTime, [self, keep] {
      if (keep != nullptr) engine::Destroy(keep->gameObject());
      if (self != nullptr) self->IsDelete = true;
    });
  }
}

// The field comes back without an area: the caller still has to run AfterSetup and hand it to
// DamageFieldManager.
engine::Ref<DamageField> DamageFieldResourceLoader::CreateDamageField(const cDamageFieldData& baseData,
                                                                      const DamageCalculater& assaultData,
                                                                      eBattleObjectType targetGroup,
                                                                      bool isOwnerDeadNotDestroy) {
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("DamageField" + std::to_string(baseData.damageFieldId));
  engine::Ref<DamageField> field = obj->AddComponent<DamageField>();
  field->Setup(DamageFieldData(baseData), assaultData, isOwnerDeadNotDestroy);
  field->SetTargetCategory(targetGroup);
  BattleSizedObjects::RegisterSize(obj);
  return field;
}
