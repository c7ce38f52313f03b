/*
 * Changes how a unit attacks: shot counts, extra attacks, penetration, area attacks, motions and
 * missile reflection. Most actions act at once in ActExecute, writing either to the owner and its
 * attack data or to the option, which carries the result back to the caller. Owners that are not
 * characters, or lack what an action needs, are passed over silently. Only the drawn missile runs
 * later, as a routine in the main phase.
 */
#include "battle/talents/actions/pattern/TalentActionPatternFamily.h"

#include <vector>

#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/talents/enemyacts/SpAttack.h"
#include "battle/units/characters/Character.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/missiles/Missile.h"
#include "battle/units/missiles/MissileResourceLoader.h"
#include "battle/units/targeting/AttackData.h"
#include "engine/core/Object.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;
using VT = TalentOption::ValueType;

// The subclass chooses the timing through AttackFamilyTiming, but only for these four triggers;
// with any other the action has none.
AT TalentActionAttackFamilyBase::GetActivateTiming(TT triggerTiming) const {
  switch (triggerTiming) {
    case TT::Passive:
    case TT::Attack:
    case TT::BackAttack:
    case TT::Critical: return AttackFamilyTiming();
    default: return AT::None;
  }
}

void TalentActionRapidFire::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  // The option is the only place for the result, so without one there is nothing to do.
  if (option == nullptr) return;
  option->AddList(VT::ShotCount, GetParam(0));
  option->AddList(VT::ShotInterval, GetParam(1));
}

void TalentActionMultiShot::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (owner == nullptr) return;
  // The chance in p1 is optional and its absence means certain. A failed roll leaves both the shot
  // number and the motion unchanged.
  if (IsParamLengthOver(1) && !IsActivationRandomAbility(GetParam(1))) return;
  if (owner->AttackData() != nullptr) owner->AttackData()->SetMultiShotNum(GetParam(0));
  auto* character = dynamic_cast<Character*>(owner);
  if (IsParamLengthOver(2) && character != nullptr) character->ChangeExtraMotion(GetParam(2));
}

// Rolls p1 up to p0 times and stops at the first miss. With p0 = 3 and the rolls hit, hit, miss,
// successes is 2 and 3 is passed on; a miss on the first roll changes nothing.
void TalentActionAdditionalAttack::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (owner == nullptr) return;
  const int maxCount = GetParam(0);
  int successes = 0;
  while (successes < maxCount && IsActivationRandomAbility(GetParam(1))) ++successes;
  if (successes == 0) return;
  owner->SetAdditionalAttack(successes + 1, IsParamLengthOver(2) && GetParam(2) == 1);
  if (auto* character = dynamic_cast<Character*>(owner)) character->ChangeExtraMotion(0);
}

void TalentActionPenetrationAttack::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  auto* character = dynamic_cast<Character*>(owner);
  if (character == nullptr || character->AttackData() == nullptr) return;
  // The second value is a switch: anything above 0 turns it on.
  character->AttackData()->SetPenetration(GetParam(0), GetParam(1) > 0);
}

TalentActionEngagementAttack::TalentActionEngagementAttack() = default;
// Defined here, where SpecialAttack is a complete type, as destroying the member may require.
TalentActionEngagementAttack::~TalentActionEngagementAttack() = default;

void TalentActionEngagementAttack::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  auto* character = dynamic_cast<Character*>(owner);
  if (character == nullptr) return;
  // Created on first use and kept, so it stays tied to the character of that first call. If
  // creation fails, the next execution tries again.
  if (specialAttack == nullptr) specialAttack = SpecialAttack::Create(GetParam(0), character);
  if (specialAttack == nullptr) return;
  // Stays empty when the character has no attack data; the area attack is still made, with no
  // locked targets.
  std::vector<engine::Ref<BattleObject>> locked;
  if (character->AttackData() != nullptr) locked = character->AttackData()->LockTargetList();
  specialAttack->AttackArea(locked);
}

void TalentActionAttackLockOnTarget::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  // A plain mark for the caller, which has to read it from the option.
  if (option != nullptr) option->AddList(VT::Result, 1);
}

void TalentActionChangeAttackMotion::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (auto* character = dynamic_cast<Character*>(owner)) character->ChangeExtraMotion(GetParam(0));
}

AT TalentActionPlayAttack::GetActivateTiming(TT triggerTiming) const {
  switch (triggerTiming) {
    case TT::Passive:
    case TT::Summon:
    case TT::EarlyPassive: return AT::Instant;
    default: return AT::None;
  }
}

void TalentActionPlayAttack::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  auto* character = dynamic_cast<Character*>(owner);
  if (character == nullptr) return;
  // The third parameter may be left out and then counts as off; both switches react to exactly 1.
  character->CallAttack(GetParam(0), GetParam(1) == 1, IsParamLengthOver(2) && GetParam(2) == 1);
}

AT TalentActionDoppelganger::GetActivateTiming(TT triggerTiming) const {
  return triggerTiming == TT::BattleStart ? AT::Instant : AT::None;
}

void TalentActionDoppelganger::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  // The standby builder reads the parameters; nothing happens in the battle itself.
  (void)owner, (void)guest, (void)option;
}

void TalentActionDrawMissile::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  AddMainPhaseFunction();
}

// Draws a missile from enemy p0 to enemy p1, both given by entry id. The routine moves the missile
// itself, one Action a frame, until it is lost or its object is gone.
engine::Routine TalentActionDrawMissile::ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) {
  (void)data;
  const auto& enemies = EnemyManager::Instance();
  engine::Ref<Enemy> shooter = enemies->GetObjectByEntryId(GetParam(0));
  engine::Ref<Enemy> target = enemies->GetObjectByEntryId(GetParam(1));
  if (shooter == nullptr || target == nullptr || shooter->Data == nullptr) co_return;
  // This reference into the shooter's data is used only before the first yield, so the shooter may
  // vanish while the missile flies.
  const CharacterDataBase& unit = *shooter->Data;
  const MissileResourceLoader::ResourceData resource(unit.MissileIndex(), unit.ResourceId(),
                                                     static_cast<int>(unit.SdCharaDrawIllust()), false);
  if (resource.MissileData == nullptr) co_return;
  const DamageCalculater noAssault;
  engine::Ref<Missile> missile =
      MissileResourceLoader::Instance()->CreateMissile(*resource.MissileData, unit.ResourceId(), noAssault,
                                                       shooter->GetPosition(), target.get(), shooter->ObjectType(), false);
  // Only drawn: the missile manager never sees it, so it lands on nothing.
  while (missile != nullptr) {
    // Tested before Action, so a lost missile is not moved again. This routine is its only keeper
    // and must destroy the object itself.
    if (missile->GetState() == Missile::State::Lost) {
      engine::Destroy(missile->gameObject());
      co_return;
    }
    missile->Action();
    co_yield nullptr;
  }
}

AT TalentActionMissileReflection::GetActivateTiming(TT triggerTiming) const {
  // Reflection is decided when a missile lands on a blocker, hence the single trigger that yields
  // a timing.
  return triggerTiming == TT::Block ? AT::LandingMissileForBlocker : AT::None;
}

void TalentActionMissileReflection::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest;
  if (option == nullptr || owner == nullptr) return;
  // Checked before the roll, so hits that are not missiles and missiles that must not be reflected
  // use up no random number.
  if (option->GetData(VT::MissileAttack) == 0 || option->GetData(VT::DisableReflect) == 1) return;
  // The owner's bonus is added to the chance itself: p0 = 30 with a bonus of 20 rolls against 50.
  if (!IsActivationRandomAbility(GetParam(0) + owner->AdditiveReflectRate())) return;
  // Set before the effect is looked up, so a missing character or effect costs only the particle
  // and not the reflection.
  option->Set(VT::AwakeReflect, GetParam(1));
  auto* character = dynamic_cast<Character*>(owner);
  if (character == nullptr) return;
  const cEffectData* effect = ParticleResourceLoader::GetLoadDataFromEffectId(ExtraEffectIndex());
  if (effect == nullptr) return;
  // Offsets are given in hundredths of a unit. The cast comes before the division, so 50 gives 0.5
  // where whole numbers would give 0.
  const engine::Vector3 offset{static_cast<float>(GetParam(3)) / 100.f, static_cast<float>(GetParam(4)) / 100.f, 0.f};
  character->GenerateParticle(effect->id, 1.f, offset, Character::UIOffsetType::EffectDefault, true);
}
