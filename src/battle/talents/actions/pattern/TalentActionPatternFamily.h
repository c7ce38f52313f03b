#pragma once

#include <memory>

#include "battle/talents/actions/TalentAction.h"

class SpecialAttack;

// The actions that shape a unit's next attack (shots, targets, follow-ups, piercing, an area
// attack after it, a forced lock-on, an attack played on command, another motion) and the two
// missile actions (a drawn missile between two enemies, a reflected incoming missile).

// Base of the actions raised by the attack family of triggers (Passive, Attack, BackAttack,
// Critical): those run at one activate timing, every other trigger never runs them.
class TalentActionAttackFamilyBase : public TalentAction {
 public:
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;

 protected:
  virtual TalentDefine::ActivateTiming AttackFamilyTiming() const = 0;
};

// 1018: more shots at an interval for this attack.
class TalentActionRapidFire : public TalentActionAttackFamilyBase {
 public:
  const char* ClassName() const override { return "TalentActionRapidFire"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  TalentDefine::ActivateTiming AttackFamilyTiming() const override { return TalentDefine::ActivateTiming::AttackStart; }
};

// 1019: more targets for this attack, on a chance, with an optional extra motion.
class TalentActionMultiShot : public TalentActionAttackFamilyBase {
 public:
  const char* ClassName() const override { return "TalentActionMultiShot"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  TalentDefine::ActivateTiming AttackFamilyTiming() const override {
    return TalentDefine::ActivateTiming::AttackMotionStart;
  }
};

// 1020: up to p0 follow-up attacks, each on the chance p1, stopping at the first miss.
class TalentActionAdditionalAttack : public TalentActionAttackFamilyBase {
 public:
  const char* ClassName() const override { return "TalentActionAdditionalAttack"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  TalentDefine::ActivateTiming AttackFamilyTiming() const override {
    return TalentDefine::ActivateTiming::AttackMotionStart;
  }
};

// 1021: the attack pierces its target.
class TalentActionPenetrationAttack : public TalentActionAttackFamilyBase {
 public:
  const char* ClassName() const override { return "TalentActionPenetrationAttack"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  TalentDefine::ActivateTiming AttackFamilyTiming() const override { return TalentDefine::ActivateTiming::AttackStart; }
};

// 1022: an area attack after the attack, around what the attack locked on.
class TalentActionEngagementAttack : public TalentActionAttackFamilyBase {
 public:
  TalentActionEngagementAttack();
  ~TalentActionEngagementAttack() override;
  const char* ClassName() const override { return "TalentActionEngagementAttack"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

  // Made on the first execution and kept for every later one.
  std::unique_ptr<SpecialAttack> specialAttack;

 protected:
  TalentDefine::ActivateTiming AttackFamilyTiming() const override { return TalentDefine::ActivateTiming::AttackEnd; }
};

// 1104: the attacker locks on its target at attack start.
class TalentActionAttackLockOnTarget : public TalentActionAttackFamilyBase {
 public:
  const char* ClassName() const override { return "TalentActionAttackLockOnTarget"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  TalentDefine::ActivateTiming AttackFamilyTiming() const override { return TalentDefine::ActivateTiming::AttackStart; }
};

// 1102: the owner attacks with another motion.
class TalentActionChangeAttackMotion : public TalentActionAttackFamilyBase {
 public:
  const char* ClassName() const override { return "TalentActionChangeAttackMotion"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  TalentDefine::ActivateTiming AttackFamilyTiming() const override {
    return TalentDefine::ActivateTiming::AttackMotionStart;
  }
};

// 1088: forces the owner into an attack with a motion, played only or for real.
class TalentActionPlayAttack : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionPlayAttack"; }
  int ParamRequiredCount() const override { return 2; }
  bool IsPlayAttack() const override { return true; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1120: read when the standby units are built; executing it does nothing.
class TalentActionDoppelganger : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionDoppelganger"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1058: a missile drawn from one enemy to another while the battle is held; it hits nothing.
class TalentActionDrawMissile : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionDrawMissile"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1114: the blocker sends an incoming missile back on a chance.
class TalentActionMissileReflection : public TalentAction {
 public:
  static constexpr int DefaultEffectId = 300062;
  const char* ClassName() const override { return "TalentActionMissileReflection"; }
  int ParamRequiredCount() const override { return 2; }
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::Block; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::Block; }
  int ExtraEffectIndex() const override { return IsParamLengthOver(2) ? GetParam(2) : DefaultEffectId; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};
