// The life arithmetic of battle objects: damage, healing, life changes, death and take-over.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/math/BattleMath.h"
#include "battle/core/random/GameRandom.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/FlyTextRecord.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/targeting/AttackData.h"
#include "masterdata/battle/cDamageCalcTypeExpand.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

// Returns the damage that life could not absorb: 80 on 50 life returns 30, 30 on 50 returns 0. A
// hit turned away by the guard comes back whole, negative values included.
int BattleObject::Damage(int damage, BattleObject* attacker, bool isIgnoreAbility) {
  if (damage < 1 || !IsLifeChangeEnable() || LifePoint == nullptr) return damage;
  const int before = Life();
  LifePoint->Minus(damage);
  // Measured from the life really lost, so the statistics leave out the excess: 80 on 50 life
  // counts 50.
  const int taken = before - Life();
  if (Data != nullptr) Data->Statistics()->AddTakenDamage(taken);
  if (attacker != nullptr && attacker->Data != nullptr) attacker->Data->Statistics()->AddGivenDamage(taken);
  if (Life() == 0) {
    TalentOption option;
    option.Set(TalentOption::ValueType::IsIgnoreAbility, isIgnoreAbility ? 1 : 0);
    // Runs at zero life but before death is decided, so these talents can still give life back.
    m_talentExecutor.Action(ActivateTiming::DeadlyForBlocker, this, nullptr, &option);
    // isIgnoreAbility overrides IsIndomitable but not IsImmortal. A target kept alive here gives
    // the attacker no destroy.
    if (IsImmortal || (IsIndomitable && !isIgnoreAbility)) {
      LifePoint->SetPoint(1);
    } else if (attacker != nullptr) {
      // Credited even when a deadly-hit talent gave life back.
      attacker->IncrementDestroyCount();
      if (attacker->Data != nullptr) attacker->Data->Statistics()->IncrementDestroyCount();
      attacker->ExecuteInstantTalent(TriggerTiming::Destroy, this, ActivateTiming::None, nullptr);
    }
    // Life is read again because the talents or the SetPoint(1) above may have raised it.
    if (Life() == 0) Dead();
  }
  const int64_t excess = static_cast<int64_t>(damage) - before;
  return excess > 0 ? static_cast<int>(excess) : 0;
}

// The healer's HealingLimit is how far life may pass the maximum: at 90 of 100, healing 50 with
// limit 30 reaches 120 + 10 = 130. Without a healer or its attack data the limit is 0.
void BattleObject::Heal(int healing, BattleObject* healer) {
  if (healing <= 0 || !IsLifeChangeEnable() || LifePoint == nullptr) return;
  const int limit = healer != nullptr && healer->AttackData() != nullptr ? healer->AttackData()->HealingLimit() : 0;
  const int before = Life();
  // A heal never lowers life: above maximum + limit (left there by a larger limit) it does nothing.
  const int64_t cap = static_cast<int64_t>(LifePoint->MaxPoint()) + limit;
  if (static_cast<int64_t>(before) < cap) LifePoint->Plus(healing, limit);
  // Only life really gained is counted: healing 50 at 90 of 100 with limit 0 counts 10.
  const int gained = std::max(Life() - before, 0);
  if (Data != nullptr) Data->Statistics()->AddTakenHealing(gained);
  if (healer != nullptr && healer->Data != nullptr) healer->Data->Statistics()->AddGivenHealing(gained);
}

// Sets life to a percentage of the maximum, whatever it was before. It asks neither
// IsLifeChangeEnable nor IsImmortal, so a rate of 0 kills an immortal object too.
void BattleObject::ChangeLife(int rate) {
  if (LifePoint == nullptr) return;
  // Widened before multiplying, as a large maximum times the rate could overflow an int.
  const int64_t wide = static_cast<int64_t>(MaxLife()) * rate / 100;
  const int life = static_cast<int>(std::clamp<int64_t>(wide, 0, MaxLife()));
  LifePoint->SetPoint(life);
  if (Life() == 0) Dead();
}

// Rounds down, so 1 life of 300 gives 0 while the object still lives; test Life() for death. Life
// healed above the maximum reads as 100.
int BattleObject::LifePercent() const {
  if (MaxLife() == 0) return 0;
  const int64_t percent = static_cast<int64_t>(Life()) * 100 / MaxLife();
  return static_cast<int>(std::min<int64_t>(percent, 100));
}

bool BattleObject::TryGetFixedDamage(int& damage) const { return m_buffParamData.TryGetFixedDamage(damage); }

// Owner and type together form the key: adding the same pair again replaces its ratio instead of
// stacking a second share.
void BattleObject::AddDamageTakeOverChara(engine::Ref<BattleObject> owner, int ratio, eDamageCalcType type) {
  for (auto& entry : m_takeOvers) {
    if (entry.owner == owner && entry.type == type) {
      entry.ratio = ratio;
      return;
    }
  }
  m_takeOvers.push_back({std::move(owner), ratio, type});
}

int BattleObject::DamageTakeOver(int damage, eDamageCalcType dmgType, FlyText::eSizeType sizeType) {
  // Walks a copy, so sorting leaves the registration order alone and talents run by Damage()
  // cannot disturb the loop by changing m_takeOvers.
  std::vector<DamageTakeOverData> order = m_takeOvers;
  std::stable_sort(order.begin(), order.end(), [](const DamageTakeOverData& a, const DamageTakeOverData& b) {
    if (a.ratio != b.ratio) return a.ratio > b.ratio;
    const int ai = a.owner != nullptr ? a.owner->AppIndex : 0;
    const int bi = b.owner != nullptr ? b.owner->AppIndex : 0;
    return ai < bi;
  });
  int remaining = damage;
  for (const auto& entry : order) {
    if (remaining < 1) continue;
    BattleObject* owner = entry.owner.get();
    if (owner == nullptr || owner->IsLost() || !cDamageCalcTypeExpand::Check(entry.type, dmgType)) continue;
    // Each share comes from what earlier owners left: two ratios of 30 on 100 take 30, then 21,
    // and leave 49.
    const int share = BattlePercentOf(remaining, entry.ratio);
    remaining = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(remaining) - share, 0, remaining));
    int amount = share;
    int fixed = 0;
    // Fixed damage changes what the owner suffers, not how much the protected object is spared.
    if (owner->TryGetFixedDamage(fixed)) amount = fixed;
    const auto anim =
        cBattleObjectTypeExpand::IsEnemy(owner->ObjectType()) ? FlyText::eAnimType::Up : FlyText::eAnimType::Down;
    owner->AddFlyText(
        FlyText::MakeRecord<FlyText::DataDamage>(FlyText::eType::Damage, anim, sizeType, std::to_string(amount)));
    // With no attacker, a death here credits nobody. The returned excess is not handed back to
    // this object.
    owner->Damage(amount, nullptr, false);
  }
  return remaining;
}

bool BattleObject::EvaluateCritical() { return GameRandom::Range(0, 100) < Critical(); }

// Keeps param between half and ten times the base: 50 to 1000 for 100. A negative base swaps the
// bounds, hence the min and max, since std::clamp needs them in order.
int BattleObject::ClampStatusParam(int param, int baseParam) {
  const int64_t high = static_cast<int64_t>(baseParam) * 10;
  const int64_t low = baseParam / 2;
  return static_cast<int>(std::clamp<int64_t>(param, std::min(low, high), std::max(low, high)));
}

// If the bounds cross, minValue wins.
int BattleObject::ClampStatusParam(int param, int minValue, int maxValue) {
  return std::max(minValue, std::min(param, maxValue));
}

// Compares x and y only, so depth plays no part; a point exactly on the scaled radius counts as a
// hit.
bool BattleObject::HitTestBone(engine::Vector3 pos, const std::string& boneName, float magni) const {
  const engine::Vector3 offset = SkeletonBoneSearcher::GetBonePosition(*gameObject(), boneName);
  const float bx = m_position.x + offset.x;
  const float by = m_position.y + offset.y;
  const float size = SkeletonBoneSearcher::GetBoneSize(*gameObject(), boneName) * magni;
  const float dx = pos.x - bx;
  const float dy = pos.y - by;
  return std::sqrt(dx * dx + dy * dy) <= size;
}
