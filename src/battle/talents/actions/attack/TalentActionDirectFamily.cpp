/*
 * Turns activated talent actions into damage, heals, life changes and removals. Attacks and heals
 * work out an amount per target and queue a DamageCalculater record, while life and core changes
 * are applied directly. The attack classes share one ActExecute and differ in how they compute
 * damage, hit rate and final flags. Removing an enemy takes two steps: ActExecute notes its entry
 * id and registers a main phase function, and the coroutine later plays the animation and destroys
 * it.
 */
#include "battle/talents/actions/attack/TalentActionDirectFamily.h"

#include <cstdint>
#include <memory>

#include "battle/core/system/GameSystem.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/buffs/BuffFixedDamage.h"
#include "battle/units/characters/Character.h"
#include "battle/units/characters/CharacterState.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "engine/tasks/Wait.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;

namespace {

// Multiplies in 64 bits so that large life totals don't overflow, then drops the fraction: 250 at
// 33 percent is 8250 / 100, so 82. The order of the two arguments doesn't matter.
int Percent(int64_t value, int64_t rate) { return static_cast<int>(value * rate / 100); }

// Null and objects that aren't a Character count as not banned, so callers still have to check for
// null themselves.
bool IsHealBanned(const BattleObject* object) {
  const auto* character = dynamic_cast<const Character*>(object);
  return character != nullptr && character->Status.IsHealBan();
}

void Queue(std::shared_ptr<DamageCalculater> record) { DamageCalcManager::Instance()->Add(std::move(record)); }

}  // namespace

// Direct attacks.

AT TalentActionDirectAttackBase::DirectActivateTiming(TT triggerTiming) {
  switch (triggerTiming) {
    case TT::Attack:
    case TT::BackAttack:
    case TT::Critical: return AT::AfterDamageForAttacker;
    case TT::Block: return AT::AfterDamageForBlocker;
    case TT::Evacuate:
    case TT::Dead:
    case TT::Lost:
    case TT::EntryPoint:
    case TT::SummonMatchAtter: return AT::Instant;
    default: return TalentDefine::GetBaseActivateTiming(triggerTiming);
  }
}

AT TalentActionDirectAttackBase::GetActivateTiming(TT triggerTiming) const { return DirectActivateTiming(triggerTiming); }

// Parameter 0 feeds the damage, 1 is the hit type, 2 the effect, and the subclass says which
// parameter holds the range. The rate variants dereference the target, so the list must not
// contain null.
void TalentActionDirectAttackBase::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  if (m_isTempMode) return;
  const auto hitType = static_cast<eDamageCalcType>(GetParam(1));
  for (BattleObject* target : GetTargetBattleObjectList(owner, guest, GetParam(RangeParamIndex()), IsIgnoreAbility())) {
    const std::optional<int> damage = Damage(owner, target);
    // No value means the damage can't be worked out, as for a power attack without an owner; a
    // damage of 0 is still queued.
    if (!damage.has_value()) continue;
    auto hit = std::make_shared<DamageCalculater>(CauseName, *damage, nullptr, target, hitType, true, HitRate(owner));
    Finish(*hit);
    hit->SetEffect(GetParam(2), std::nullopt);
    Queue(std::move(hit));
  }
}

int TalentActionDirectAttackBase::HitRate(const BattleObject* owner) const {
  return owner != nullptr ? owner->HitRate() : 100;
}

void TalentActionDirectAttackBase::Finish(DamageCalculater& hit) const { hit.SetIgnoreAvoidance(GetParam(1, 1)); }

// A fixed 100, so the owner's own hit rate has no influence on these variants.
int TalentActionDirectAttackIgnoreAbilityBase::HitRate(const BattleObject* owner) const {
  (void)owner;
  return 100;
}

// Replaces the base version without calling it, so the avoidance setting taken from the parameters
// isn't applied here.
void TalentActionDirectAttackIgnoreAbilityBase::Finish(DamageCalculater& hit) const { hit.SetIgnoreAbility(true); }

// Parameter 3 picks maximum life when it is 1 and current life otherwise. With 30 percent, a
// target at 200 of 1000 life takes 300 in the first case and 60 in the second.
int TalentActionDirectAttackBase::RateDamage(const BattleObject& target) const {
  const int base = GetParam(3) == 1 ? target.MaxLife() : target.Life();
  return Percent(GetParam(0), base);
}

std::optional<int> TalentActionDirectAttackBase::PowerDamage(const BattleObject* owner) const {
  if (owner == nullptr) return std::nullopt;
  return Percent(owner->Power(), GetParam(0));
}

std::optional<int> TalentActionDirectAttackRate::Damage(BattleObject* owner, BattleObject* target) const {
  (void)owner;
  return RateDamage(*target);
}

std::optional<int> TalentActionDirectAttackActual::Damage(BattleObject* owner, BattleObject* target) const {
  (void)owner, (void)target;
  return GetParam(0);
}

std::optional<int> TalentActionDirectAttackPower::Damage(BattleObject* owner, BattleObject* target) const {
  (void)target;
  return PowerDamage(owner);
}

std::optional<int> TalentActionDirectAttackRateIgnoreAbility::Damage(BattleObject* owner, BattleObject* target) const {
  (void)owner;
  return RateDamage(*target);
}

std::optional<int> TalentActionDirectAttackActualIgnoreAbility::Damage(BattleObject* owner, BattleObject* target) const {
  (void)owner, (void)target;
  return GetParam(0);
}

std::optional<int> TalentActionDirectAttackPowerIgnoreAbility::Damage(BattleObject* owner, BattleObject* target) const {
  (void)target;
  return PowerDamage(owner);
}

// Heals.

AT TalentActionDirectHeal::GetActivateTiming(TT triggerTiming) const {
  return TalentActionDirectAttackBase::DirectActivateTiming(triggerTiming);
}

// The value is computed anew for each target because it may depend on that target's own stats.
// Banned targets are skipped before a record is made.
void TalentActionDirectHeal::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  if (m_isTempMode) return;
  for (BattleObject* target : GetTargetBattleObjectList(owner, guest, GetParam(3), false)) {
    if (IsHealBanned(target)) continue;
    auto heal = std::make_shared<DamageCalculater>(CauseName, CalcValue(owner, target, GetParam(0)), nullptr, target,
                                                   eDamageCalcType::Heal, true, 100);
    heal->SetEffect(EffectName, std::nullopt);
    Queue(std::move(heal));
  }
}

// ActExecute passes the current target as guest, so a nonzero parameter 2 bases the heal on
// whoever receives it. Life means maximum life: param 20 with 1500 gives 300. A missing reference
// or missing Data yields 0, and that heal is still queued.
int TalentActionDirectHeal::CalcValue(BattleObject* owner, BattleObject* guest, int param) const {
  const BattleObject* reference = GetParam(2) == 0 ? owner : guest;
  switch (static_cast<ReferenceType>(GetParam(1))) {
    case ReferenceType::Value: return param;
    case ReferenceType::Life: return reference != nullptr ? CalcRateValue(param, reference->MaxLife()) : 0;
    case ReferenceType::Power:
      // Reads the power held in Data, whereas PowerDamage asks the object itself through Power().
      return reference != nullptr && reference->Data != nullptr ? CalcRateValue(param, reference->Data->Power()) : 0;
    case ReferenceType::Defense:
      return reference != nullptr && reference->Data != nullptr ? CalcRateValue(param, reference->Data->Defense()) : 0;
    default: return 0;
  }
}

int TalentActionDirectHeal::CalcRateValue(int param, int referenceValue) { return Percent(param, referenceValue); }

// Triggers other than the three attack ones give None, with no fallback to the base timing.
AT TalentActionAttackRateHeal::GetActivateTiming(TT triggerTiming) const {
  switch (triggerTiming) {
    case TT::Attack:
    case TT::BackAttack:
    case TT::Critical: return AT::AfterDamageForAttacker;
    default: return AT::None;
  }
}

void TalentActionAttackRateHeal::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  if (m_isTempMode) return;
  // The chance is drawn before anything else is looked at.
  if (!IsActivationRandomAbility(GetParam(1))) return;
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (target == nullptr || IsHealBanned(target)) return;
  Queue(std::make_shared<DamageCalculater>(CauseName, Percent(target->MaxLife(), GetParam(0)), 0, target,
                                           eDamageCalcType::Heal, true, 100));
}

void TalentActionFixedDamage::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  // One draw decides for every object of the list.
  if (!IsActivationRandomAbility(GetParam(1))) return;
  const int terminal = GetParam(3);
  for (BattleObject* target : GetTargetBattleObjectList(owner, guest, 0, false)) {
    // The list is already expanded, so each target gets its own buff object with range Single.
    PlaceBuff(std::make_shared<BuffFixedDamage>(GetParam(0), terminal), TalentDefine::Range::Single, target, terminal);
    if (GetParam(2) == 1) AddTargetBuff(eBuffType::HealBan, owner, target, nullptr, terminal, CharacterStatus::Type::None);
  }
}

// Life and core.

AT TalentActionChangeHP::GetActivateTiming(TT triggerTiming) const {
  switch (triggerTiming) {
    case TT::Attack:
    case TT::BackAttack:
    case TT::Critical: return AT::AttackEnd;
    default: return TalentAction::GetActivateTiming(triggerTiming);
  }
}

// Goes straight to ChangeLife instead of through Queue, so no hit type, hit rate or effect is
// involved.
void TalentActionChangeHP::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (target == nullptr || m_isTempMode) return;
  target->ChangeLife(GetParam(0));
}

AT TalentActionHealCoreLife::GetActivateTiming(TT triggerTiming) const {
  switch (triggerTiming) {
    case TT::Evacuate:
    case TT::Dead:
    case TT::Lost: return AT::Instant;
    default: return TalentAction::GetActivateTiming(triggerTiming);
  }
}

void TalentActionHealCoreLife::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  if (m_isTempMode) return;
  const int amount = GetParam(0);
  // The sign picks the call and the amount is passed on as positive: -3 becomes DamageCoreLife(3).
  // Zero takes the heal branch.
  if (amount >= 0) {
    GameSystem::Instance()->HealCoreLife(amount);
  } else {
    GameSystem::Instance()->DamageCoreLife(-amount);
  }
}

void TalentActionDeath::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  BattleObject* target = m_target == TalentDefine::Target::Owner ? owner : guest;
  if (target == nullptr || m_isTempMode) return;
  // Keeps the id rather than the pointer, because the object may be gone by the time the routine
  // looks it up.
  m_targetEntryId = target->EntryId;
  AddMainPhaseFunction();
}

engine::Routine TalentActionDeath::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  // The local copy keeps the final destroy on the same enemy even if the member is overwritten
  // while the routine waits.
  const int entryId = m_targetEntryId;
  engine::Ref<Enemy> enemy = EnemyManager::Instance()->GetObjectByEntryId(entryId);
  // The lookup goes through EnemyManager alone, so an id it doesn't hold ends the routine with
  // nothing done.
  if (enemy == nullptr) co_return;
  enemy->SetInvalidPauseAnimFlag(true, true);
  // Shared with the callback, which may still fire after the routine has left early; a plain local
  // would be gone by then.
  auto done = std::make_shared<bool>(false);
  enemy->ChangeAnimation(CharacterState::GetData(CharacterState::Type::Lost).animName(), InGameObjectData::LoopType::None,
                         [done] { *done = true; });
  // An enemy taken away meanwhile ends the wait instead of holding the battle for ever.
  while (!*done && enemy != nullptr) co_yield engine::NextFrame{};
  // The wait ends either when the animation finishes or when the enemy disappears, so the
  // reference must be checked again before use.
  if (enemy == nullptr) co_return;
  enemy->SetInvalidPauseAnimFlag(false, true);
  // The effect comes before the destroy call because its position is read from the enemy. Without
  // a loader the enemy is still removed.
  if (const auto loader = ParticleResourceLoader::Instance())
    loader->Generate(EffectName, enemy->transform()->localPosition());
  EnemyManager::Instance()->DestroyObjectByEntryId(entryId);
  co_yield engine::NextFrame{};
}

void TalentActionLifeLink::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
}
