#pragma once

#include <vector>

#include "battle/talents/actions/TalentAction.h"
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"

struct cDamageFieldData;

// The actions that take part in the resolution of a hit (values carried through its timings,
// drain, reflection, the down gauge, damage taken over) and those that change how a unit attacks
// and is attacked (hate, damage fields, deploy-point attributes, a special range).

// Base of the actions raised by a unit's attack: the manual and passive triggers become Attack.
class TalentActionOnAttackBase : public TalentAction {
 public:
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::Attack; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::Attack; }
};

// Base of the actions raised by a block: the manual and passive triggers become Block.
class TalentActionOnBlockBase : public TalentAction {
 public:
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::Block; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::Block; }
};

// Base of the two damage-rate actions: p0 added to the hit's damage rate, on the chance p1 when given.
class TalentActionDamageRateBase : public TalentAction {
 public:
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1009: a damage rate added before the calculation.
class TalentActionDamageUp : public TalentActionDamageRateBase {
 public:
  const char* ClassName() const override { return "TalentActionDamageUp"; }
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::Attack; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::Attack; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
};

// 1010: a damage rate added before the damage.
class TalentActionDamageCut : public TalentActionDamageRateBase {
 public:
  const char* ClassName() const override { return "TalentActionDamageCut"; }
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::Block; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::Block; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
};

// 1030: on a chance the hit takes another hit type.
class TalentActionChangeHitType : public TalentActionOnAttackBase {
 public:
  const char* ClassName() const override { return "TalentActionChangeHitType"; }
  int ParamRequiredCount() const override { return 2; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1079: the blocker avoids the hit on a chance lowered by the attacker's ignore-avoidance.
class TalentActionAvoidance : public TalentActionOnBlockBase {
 public:
  const char* ClassName() const override { return "TalentActionAvoidance"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1119: adds to the attack's ignore-avoidance; a negative value makes every avoidance fail.
class TalentActionIgnoreAvoidance : public TalentActionOnAttackBase {
 public:
  const char* ClassName() const override { return "TalentActionIgnoreAvoidance"; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1086: a critical value for the owner's attack, with an optional extra motion.
class TalentActionCritical : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionCritical"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1083: a buff rate for a unit placed on a point of its attribute.
class TalentActionChangeMatchAtterBuff : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionChangeMatchAtterBuff"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::SummonMatchAtter; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1011: on a chance, the attacker heals a share of the damage dealt.
class TalentActionDamageDrain : public TalentActionOnAttackBase {
 public:
  static constexpr const char* CauseName = "吸収";
  const char* ClassName() const override { return "TalentActionDamageDrain"; }
  int ParamRequiredCount() const override { return 2; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// Base of the blocker's after-damage actions.
class TalentActionAfterBlockBase : public TalentActionOnBlockBase {
 public:
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
};

// 1012: the blocker sends a share of the hit's power back.
class TalentActionDamageReflection : public TalentActionAfterBlockBase {
 public:
  static constexpr const char* CauseName = "反射";
  const char* ClassName() const override { return "TalentActionDamageReflection"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1065: the damage taken fills the target's down gauge.
class TalentActionBlockDownPoint : public TalentActionAfterBlockBase {
 public:
  const char* ClassName() const override { return "TalentActionBlockDownPoint"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1066: the damage taken while down counts toward getting up.
class TalentActionBlockDownDamage : public TalentActionAfterBlockBase {
 public:
  const char* ClassName() const override { return "TalentActionBlockDownDamage"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1123: the owner takes over a share of one hit type's damage dealt to the buffed objects.
class TalentActionDamageTakeOver : public TalentActionAddBuff {
 public:
  const char* ClassName() const override { return "TalentActionDamageTakeOver"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1004: attackers of the target prefer what this talent's condition picks.
class TalentActionHate : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionHate"; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1033: lays one damage field (also what a landing missile runs for its fields).
class TalentActionDamageField : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionDamageField"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  int ExtraDamageFieldIndex() const override { return GetParam(0); }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

  // The power of the field's hits: fixed, else a share of the owner's power, or for a reflected
  // missile's field a share of the guest's power less the owner's defence (floored at a tenth).
  static int FieldPower(const cDamageFieldData& row, const BattleObject* owner, const BattleObject* guest,
                        bool reflectMissile, int ownerPower);
};

// 1118: up to a count of deploy points of the range type take an attribute, in shuffled order.
class TalentActionExchangePointAttr : public TalentAction {
 public:
  static constexpr int EffectId = 30016;
  static constexpr float EffectDepth = 140.f;
  static const std::vector<TalentDefine::ExtraResourceType> ExtraTypes;

  const char* ClassName() const override { return "TalentActionExchangePointAttr"; }
  int ParamRequiredCount() const override { return 1; }
  int ExtraEffectIndex() const override { return EffectId; }
  std::vector<TalentDefine::ExtraResourceType> ExtraResourceTypes() const override { return ExtraTypes; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1107: gives the owner a special range.
class TalentActionSpecialRange : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionSpecialRange"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};
