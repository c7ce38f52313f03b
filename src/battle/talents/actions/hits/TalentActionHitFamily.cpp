/*
 * Resolves talent actions that alter a hit or change how a unit attacks and is attacked.
 * GetActivateTiming maps a trigger to the stage at which an action runs, with AT::None for
 * triggers it does not serve, and ActExecute does the work at that stage. Actions in the same hit
 * communicate through the TalentOption: earlier stages write values such as the hit type or
 * ignore-avoidance, and later ones read damage and power from it. Drain and reflection queue their
 * results in DamageCalcManager, while damage fields are built, placed and handed to
 * DamageFieldManager.
 */
#include "battle/talents/actions/hits/TalentActionHitFamily.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "account/units/GameDataFactory.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/barrier/DownData.h"
#include "battle/units/characters/Character.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/targeting/AttackData.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;
using RT = TalentDefine::RangeType;
using VT = TalentOption::ValueType;

namespace {

// The product is formed in 64 bits, so 50,000,000 at 150 percent passes through 7,500,000,000
// without overflow and returns 75,000,000. Division truncates toward zero: 99 at 50 percent gives
// 49.
int Percent(int64_t value, int64_t rate) { return static_cast<int>(value * rate / 100); }

bool IsAttackTrigger(TT timing) { return timing == TT::Attack || timing == TT::BackAttack || timing == TT::Critical; }

// Lets one action serve both sides of a hit: the same parameters act at the attacker's stage or
// the blocker's, depending on the trigger.
AT OnAttackOrBlock(TT timing, AT onAttack, AT onBlock) {
  if (IsAttackTrigger(timing)) return onAttack;
  if (timing == TT::Block) return onBlock;
  return AT::None;
}

}  // namespace

// Values carried through a hit.

void TalentActionDamageRateBase::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  if (option == nullptr) return;
  // The chance is rolled only when a second parameter exists. {20} adds 20 without a roll, while
  // {20, 30} adds it only if the roll for 30 succeeds.
  if (IsParamLengthOver(1) && !IsActivationRandomAbility(GetParam(1))) return;
  option->AddList(VT::Damage, GetParam(0));
}

AT TalentActionDamageUp::GetActivateTiming(TT triggerTiming) const {
  return OnAttackOrBlock(triggerTiming, AT::BeforeCalcForAttacker, AT::BeforeCalcForBlocker);
}

AT TalentActionDamageCut::GetActivateTiming(TT triggerTiming) const {
  return OnAttackOrBlock(triggerTiming, AT::BeforeDamageForAttacker, AT::BeforeDamageForBlocker);
}

AT TalentActionChangeHitType::GetActivateTiming(TT triggerTiming) const {
  return IsAttackTrigger(triggerTiming) ? AT::PreCalcForAttacker : AT::None;
}

void TalentActionChangeHitType::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  // The chance is a required parameter here, so there is no unconditional form as in the
  // damage-rate actions. A null option returns before the roll.
  if (option == nullptr || !IsActivationRandomAbility(GetParam(1))) return;
  option->AddList(VT::HitType, GetParam(0));
}

AT TalentActionAvoidance::GetActivateTiming(TT triggerTiming) const {
  return triggerTiming == TT::Block ? AT::PreCalcForBlocker : AT::None;
}

// The attacker's ignore-avoidance must already be in the option when this runs, since it is
// subtracted from the blocker's chance before the roll.
void TalentActionAvoidance::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  if (option == nullptr) return;
  const int ignore = option->GetData(VT::IgnoreAvoidance);
  if (ignore < 0) return;
  // An avoidance of 30 against an ignore of 10 rolls at 20; against 50 it would be -20 and is
  // raised to 0. A negative ignore has already returned above, because subtracting it would
  // increase the chance.
  if (IsActivationRandomAbility(std::max(0, GetParam(0) - ignore))) option->AddList(VT::Avoidance, 1);
}

AT TalentActionIgnoreAvoidance::GetActivateTiming(TT triggerTiming) const {
  // Narrower than IsAttackTrigger: BackAttack maps to None here.
  return triggerTiming == TT::Attack || triggerTiming == TT::Critical ? AT::PreCalcForAttacker : AT::None;
}

void TalentActionIgnoreAvoidance::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  if (option == nullptr) return;
  const int ignore = option->GetData(VT::IgnoreAvoidance);
  // Once negative it stays: that attack cannot be avoided.
  if (ignore < 0) return;
  // Positive values add up across talents, so 10 and then 15 give 25. A negative parameter
  // replaces the sum instead: after 25, a -1 stores -1, and the check above keeps it there for
  // later talents.
  option->Set(VT::IgnoreAvoidance, GetParam(0) < 0 ? GetParam(0) : ignore + GetParam(0));
}

// Runs at the start of the attack motion, earlier than the hit stages used by the other attack
// actions, because it may also swap the motion. A Critical trigger falls to the default and gets
// None.
AT TalentActionCritical::GetActivateTiming(TT triggerTiming) const {
  switch (triggerTiming) {
    case TT::Passive:
    case TT::Attack:
    case TT::BackAttack: return AT::AttackMotionStart;
    default: return AT::None;
  }
}

void TalentActionCritical::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (owner == nullptr) return;
  // One roll gates both effects, so a failed chance changes neither the critical value nor the
  // motion.
  if (IsParamLengthOver(1) && !IsActivationRandomAbility(GetParam(1))) return;
  if (owner->AttackData() != nullptr) owner->AttackData()->SetCritical(GetParam(0));
  // The extra motion needs a third parameter and an owner that is a Character. It does not depend
  // on attack data: an owner without any still changes motion.
  auto* character = dynamic_cast<Character*>(owner);
  if (IsParamLengthOver(2) && character != nullptr) character->ChangeExtraMotion(GetParam(2));
}

AT TalentActionChangeMatchAtterBuff::GetActivateTiming(TT triggerTiming) const {
  return triggerTiming == TT::SummonMatchAtter ? AT::MatchAtter : AT::None;
}

void TalentActionChangeMatchAtterBuff::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  if (option != nullptr) option->AddList(VT::Buff, GetParam(0));
}

// Damage taken or dealt after a hit.

AT TalentActionDamageDrain::GetActivateTiming(TT triggerTiming) const {
  return IsAttackTrigger(triggerTiming) ? AT::AfterDamageForAttacker : AT::None;
}

void TalentActionDamageDrain::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  // Temp mode is tested first, so it leaves without making a roll.
  if (m_isTempMode || !IsActivationRandomAbility(GetParam(1))) return;
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (target == nullptr) return;
  const auto* character = dynamic_cast<const Character*>(target);
  // Only characters carry this ban; a target of another kind skips the check and is healed.
  if (character != nullptr && character->Status.IsHealBan()) return;
  // Without an option the damage counts as 0, and a heal of 0 is still queued.
  const int damage = option != nullptr ? option->GetData(VT::Damage) : 0;
  // The heal is queued as a calculation, not applied here. Damage of 250 with a first parameter of
  // 20 queues a heal of 50.
  DamageCalcManager::Instance()->Add(std::make_shared<DamageCalculater>(CauseName, Percent(damage, GetParam(0)), 0, target,
                                                                        eDamageCalcType::Heal, true, 100));
}

AT TalentActionAfterBlockBase::GetActivateTiming(TT triggerTiming) const {
  return triggerTiming == TT::Block ? AT::AfterDamageForBlocker : AT::None;
}

void TalentActionDamageReflection::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (target == nullptr || m_isTempMode) return;
  // Uses the hit's power and not the damage taken, so what the blocker's defence absorbed does not
  // lower the reflection. A power of 400 at 25 percent sends back 100.
  const int power = option != nullptr ? option->GetData(VT::Power) : 0;
  DamageCalcManager::Instance()->Add(std::make_shared<DamageCalculater>(CauseName, Percent(power, GetParam(0)), 0, target,
                                                                        eDamageCalcType::Ignore, true, 100));
}

void TalentActionBlockDownPoint::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  BattleObject* target = GetTargetBattleObject(owner, guest);
  // Targets without down data have no gauge to fill and are skipped.
  if (target == nullptr || target->GetDownData() == nullptr || m_isTempMode) return;
  target->GetDownData()->AddDownPoint(option != nullptr ? option->GetData(VT::Damage) : 0);
}

void TalentActionBlockDownDamage::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (target == nullptr || target->GetDownData() == nullptr || m_isTempMode) return;
  // Reads the same damage value as TalentActionBlockDownPoint but feeds the separate down-damage
  // count.
  target->GetDownData()->AddDownDamage(option != nullptr ? option->GetData(VT::Damage) : 0);
}

void TalentActionDamageTakeOver::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  BuffDamageTakeOver::Data data;
  // The owner is recorded as the one who takes the damage over, while the buff's recipients are
  // worked out in AddDamageTakeOver from owner and guest.
  data.m_parent = engine::Ref<BattleObject>(owner);
  data.m_ratio = GetParam(0);
  data.m_type = static_cast<eDamageCalcType>(GetParam(1));
  AddDamageTakeOver(std::move(data), owner, guest, GetParam(2));
}

// Attack targeting, fields and points.

void TalentActionHate::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (target == nullptr || target->AttackData() == nullptr) return;
  target->AttackData()->SetHateInvokingCondition(m_activateCondition);
  // The target may be gone by the time the talent deactivates, so the callback holds a Ref and
  // checks it, along with the attack data, before clearing the condition. A raw pointer could
  // dangle here.
  SetDeactivateAction([targetRef = engine::Ref<BattleObject>(target)] {
    if (targetRef != nullptr && targetRef->AttackData() != nullptr)
      targetRef->AttackData()->SetHateInvokingCondition(nullptr);
  });
}

AT TalentActionDamageField::GetActivateTiming(TT triggerTiming) const {
  // Passive and Summon lay the field at once; every other trigger keeps the base class's timing.
  if (triggerTiming == TT::Passive || triggerTiming == TT::Summon) return AT::Instant;
  return TalentAction::GetActivateTiming(triggerTiming);
}

// The sources are tried in order: a fixed power wins outright, then a missing rate or owner falls
// back to ownerPower, then the rate is applied. An owner's power of 800 at a rate of 50 gives 400.
int TalentActionDamageField::FieldPower(const cDamageFieldData& row, const BattleObject* owner, const BattleObject* guest,
                                        bool reflectMissile, int ownerPower) {
  if (row.damageFixed > 0) return row.damageFixed;
  if (row.damageRate <= 0 || owner == nullptr) return ownerPower;
  if (!reflectMissile) return Percent(owner->Power(), row.damageRate);
  const int guestPower = guest != nullptr ? guest->Power() : 0;
  int through = guestPower;
  if (row.hitType == static_cast<int>(eDamageCalcType::Physical)) through = guestPower - owner->Defense();
  if (row.hitType == static_cast<int>(eDamageCalcType::Magic)) through = guestPower - owner->MagicDefense();
  // The floor keeps heavy defence from cancelling the field. A guest power of 1000 against a
  // physical defence of 950 leaves 50, is raised to 100, and at a rate of 150 gives 150. Hit types
  // other than Physical and Magic ignore defence, and a missing guest gives 0.
  return Percent(std::max(through, guestPower / 10), row.damageRate);
}

void TalentActionDamageField::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  if (m_isTempMode) return;
  const auto table = GameDataFactory::Instance()->DamageFieldTable;
  const cDamageFieldData* row = table != nullptr ? table->GetData(GetParam(0)) : nullptr;
  if (row == nullptr) {
    engine::Debug::LogError("TalentActionDamageField: no damage field " + std::to_string(GetParam(0)));
    return;
  }
  eBattleObjectType side;
  // The three "All" ranges fix the side by themselves, so they work without an owner. Any other
  // range takes the owner's own type, and without an owner no field is laid.
  switch (static_cast<RT>(row->range)) {
    case RT::FriendAll: side = eBattleObjectType::Enemy; break;
    case RT::EnemyAll: side = eBattleObjectType::Player; break;
    case RT::All: side = eBattleObjectType::Character; break;
    default:
      if (owner == nullptr) return;
      side = owner->ObjectType();
      break;
  }
  // Both flags need an option holding exactly 1; a null option leaves them off.
  const bool ownerDeadNotDestroy = option != nullptr && option->GetData(VT::DeleteDamageField) == 1;
  const bool reflectMissile = option != nullptr && option->GetData(VT::ReflectMissile) == 1;

  DamageCalculater assault(owner, guest, nullptr, true);
  // Must come before the SetPower below, which reads assault.Power() as its fallback: with no
  // owner, FieldPower returns that value unless the row has a fixed power.
  if (owner == nullptr) assault.Setup(0, nullptr, nullptr, guest, eDamageCalcType::None, true, 100, nullptr);
  assault.SetPower(FieldPower(*row, owner, guest, reflectMissile, assault.Power()));
  // Set after Setup so that the row's type replaces the None given to an ownerless assault. A row
  // type of 0 keeps what the assault already has.
  if (row->hitType != 0) assault.SetHitType(static_cast<eDamageCalcType>(row->hitType));

  engine::Ref<DamageField> field = DamageFieldResourceLoader::CreateDamageField(*row, assault, side, ownerDeadNotDestroy);
  if (field == nullptr) return;
  engine::Vector3 place;
  // The place is the first one available: the guest's position, then coordinates in the first
  // parameter, then the owner's position, then the row's stored position.
  if (guest != nullptr) {
    place = guest->GetPosition();
  } else if (IsParamSubLengthOver(0, 2)) {
    // Sub-values 1 and 2 are hundredths of a unit, so 250 becomes 2.5. The cast comes before the
    // division to keep the fraction.
    place = {static_cast<float>(GetParam(0, 1)) / 100.f, static_cast<float>(GetParam(0, 2)) / 100.f, 0.f};
  } else if (owner != nullptr) {
    place = owner->GetPosition();
  } else {
    const engine::Vector3 stored{static_cast<float>(row->posX), static_cast<float>(row->posY), 0.f};
    const auto& map = GameSystem::Instance()->MapManager();
    if (map == nullptr) engine::Debug::LogError("TalentActionDamageField: no map to place the field on");
    // Without a map the error is logged but the field is still laid, with the stored position
    // scaled by a hundredth: 350 becomes 3.5.
    place = map != nullptr ? map->ConvertOriginalPosToOperatePos(stored) : stored / 100.f;
  }
  field->AfterSetup(place);

  auto attackData = std::make_shared<::AttackData>(owner, nullptr);
  // An ownerless field attacks under the general Character group, since there is no side to take
  // it from.
  attackData->SetAttackerGroup(owner != nullptr ? owner->ObjectType() : eBattleObjectType::Character);
  attackData->SetTargetNum(0);
  attackData->SetBlockNum(0);
  attackData->SetTargetType(static_cast<eEngageType>(row->targetType));
  attackData->SetSortConfig(static_cast<int>(row->sortConfig));
  field->SetAttackData(std::move(attackData));
  // Registered last, so the manager receives a field that already has its place and attack data.
  DamageFieldManager::Instance()->AddDamageField(field);
}

const std::vector<TalentDefine::ExtraResourceType> TalentActionExchangePointAttr::ExtraTypes = {
    TalentDefine::ExtraResourceType::AllAttrSummonPoint};

void TalentActionExchangePointAttr::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (m_isTempMode) return;
  const auto& manager = GameSystem::Instance()->SummonPointManager();
  auto points =
      manager != nullptr ? manager->GetSummonPoints(m_rangeType, owner) : std::vector<std::shared_ptr<SummonPoint>>{};
  const int count = static_cast<int>(points.size());
  // With five points, a limit of 3 stays 3 and a limit of 8 becomes 5. Without the second
  // parameter every point may change.
  const int limit = IsParamLengthOver(1) ? std::min(count, GetParam(1)) : count;
  // Shuffling decides which points fall within the limit; lists of one or none have no order to
  // change.
  if (points.size() >= 2) GameRandom::ShuffleList(points);
  const int attr = GetParam(0);
  int changed = 0;
  for (const auto& point : points) {
    if (changed >= limit) break;
    // Null points and points that already match do not use up the limit. With a limit of 2 and a
    // match first in the order, the second and third points can still change.
    if (point == nullptr || point->IsMatchAtter(attr)) continue;
    point->ExchangePointAttr(attr);
    // Counted before the effect is looked up, so a point whose effect is missing still counts as
    // changed.
    ++changed;
    // The effect is a diagnostic matter: a missing one is logged and the walk goes on.
    const cEffectData* effect = ParticleResourceLoader::GetLoadDataFromEffectId(EffectId);
    if (effect == nullptr) {
      engine::Debug::LogError(engine::text::Format("TalentActionPlayEffect Effect Data not found. id:{0}", EffectId));
      continue;
    }
    const auto loader = ParticleResourceLoader::Instance();
    engine::Ref<BattleArt> shown =
        loader != nullptr ? loader->Generate(effect->id, static_cast<BattleObject*>(nullptr)) : engine::Ref<BattleArt>();
    if (shown == nullptr) {
      engine::Debug::LogError(engine::text::Format("TalentActionPlayEffect Effect not found. id:{0}", effect->id));
      continue;
    }
    const engine::Vector3 at = point->GetPosition();
    // Takes x and y from the point but a fixed depth, whatever the point's own z is.
    shown->transform()->SetPosition({at.x, at.y, EffectDepth});
  }
}

void TalentActionSpecialRange::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  // The range goes on the owner itself and not on a resolved target, so without an owner there is
  // nothing to do.
  if (owner == nullptr) return;
  owner->SetSpecialRangeData(static_cast<eRangeShape>(GetParam(0)), GetParam(1), GetParam(2), GetParam(3));
}
