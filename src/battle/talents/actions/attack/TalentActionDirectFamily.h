#pragma once

#include <optional>

#include "battle/talents/actions/TalentAction.h"
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"

class DamageCalculater;

// The actions that hurt or heal objects directly, outside a unit's own attack: each hit or heal
// is a record queued for the damage pass of the tick. A trial run (the skill-range preview)
// queues nothing, so a preview never hurts anyone.

// Base of the six direct attacks: p0 amount, p1 hit type (p1[1] ignore-avoidance), p2 effect.
class TalentActionDirectAttackBase : public TalentAction {
 public:
  // Hits at the after-damage timings; leaving, death, entry and attribute match at once.
  static TalentDefine::ActivateTiming DirectActivateTiming(TalentDefine::TriggerTiming triggerTiming);

  static constexpr const char* CauseName = "直接攻撃";
  const char* ClassName() const override { return "TalentActionDirectAttackBase"; }
  int ParamRequiredCount() const override { return 3; }
  bool IsConditionCheck() const override { return false; }
  int ExtraEffectIndex() const override { return GetParam(2); }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

 protected:
  // The parameter that holds the range of the target list.
  virtual int RangeParamIndex() const = 0;
  // The amount of one target; none when the attack cannot hit at all (a power without owner).
  virtual std::optional<int> Damage(BattleObject* owner, BattleObject* target) const = 0;
  virtual int HitRate(const BattleObject* owner) const;
  // The avoidance or ability switch of the record.
  virtual void Finish(DamageCalculater& hit) const;

  // p0 percent of the target's current life, or of its maximum life when p3 is 1.
  int RateDamage(const BattleObject& target) const;
  // p0 percent of the owner's power; none without owner.
  std::optional<int> PowerDamage(const BattleObject* owner) const;
};

// The variants that reach invincible objects, always hit and skip the blocker's abilities.
class TalentActionDirectAttackIgnoreAbilityBase : public TalentActionDirectAttackBase {
 public:
  bool IsIgnoreAbility() const override { return true; }

 protected:
  int HitRate(const BattleObject* owner) const override;
  void Finish(DamageCalculater& hit) const override;
};

// 1024
class TalentActionDirectAttackRate : public TalentActionDirectAttackBase {
 public:
  const char* ClassName() const override { return "TalentActionDirectAttackRate"; }

 protected:
  int RangeParamIndex() const override { return 4; }
  std::optional<int> Damage(BattleObject* owner, BattleObject* target) const override;
};

// 1025
class TalentActionDirectAttackActual : public TalentActionDirectAttackBase {
 public:
  const char* ClassName() const override { return "TalentActionDirectAttackActual"; }

 protected:
  int RangeParamIndex() const override { return 3; }
  std::optional<int> Damage(BattleObject* owner, BattleObject* target) const override;
};

// 1101
class TalentActionDirectAttackPower : public TalentActionDirectAttackBase {
 public:
  const char* ClassName() const override { return "TalentActionDirectAttackPower"; }

 protected:
  int RangeParamIndex() const override { return 3; }
  std::optional<int> Damage(BattleObject* owner, BattleObject* target) const override;
};

// 1115
class TalentActionDirectAttackRateIgnoreAbility : public TalentActionDirectAttackIgnoreAbilityBase {
 public:
  const char* ClassName() const override { return "TalentActionDirectAttackRateIgnoreAbility"; }

 protected:
  int RangeParamIndex() const override { return 4; }
  std::optional<int> Damage(BattleObject* owner, BattleObject* target) const override;
};

// 1116
class TalentActionDirectAttackActualIgnoreAbility : public TalentActionDirectAttackIgnoreAbilityBase {
 public:
  const char* ClassName() const override { return "TalentActionDirectAttackActualIgnoreAbility"; }

 protected:
  int RangeParamIndex() const override { return 3; }
  std::optional<int> Damage(BattleObject* owner, BattleObject* target) const override;
};

// 1117
class TalentActionDirectAttackPowerIgnoreAbility : public TalentActionDirectAttackIgnoreAbilityBase {
 public:
  const char* ClassName() const override { return "TalentActionDirectAttackPowerIgnoreAbility"; }

 protected:
  int RangeParamIndex() const override { return 3; }
  std::optional<int> Damage(BattleObject* owner, BattleObject* target) const override;
};

// 1026: a heal on every object of the target list, by value or by a share of a reference stat.
class TalentActionDirectHeal : public TalentAction {
 public:
  enum class ReferenceType : int { Value = 0, Life = 1, Power = 2, Defense = 3 };
  static constexpr const char* CauseName = "直接回復";
  static constexpr const char* EffectName = "ef_30002";

  const char* ClassName() const override { return "TalentActionDirectHeal"; }
  int ParamRequiredCount() const override { return 3; }
  bool IsConditionCheck() const override { return false; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

  int CalcValue(BattleObject* owner, BattleObject* guest, int param) const;
  static int CalcRateValue(int param, int referenceValue);
};

// 1064: on a chance, the attacker heals a share of the target's maximum life.
class TalentActionAttackRateHeal : public TalentAction {
 public:
  static constexpr const char* CauseName = "攻撃時回復";
  const char* ClassName() const override { return "TalentActionAttackRateHeal"; }
  int ParamRequiredCount() const override { return 2; }
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::Attack; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::Attack; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1126: one draw for the whole list; on success a fixed-damage buff (and a heal ban) on each.
class TalentActionFixedDamage : public TalentActionAddStatusBuff {
 public:
  const char* ClassName() const override { return "TalentActionFixedDamage"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1105: the target's life becomes a share of its maximum.
class TalentActionChangeHP : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionChangeHP"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1034: heals the core, or hurts it for a negative amount.
class TalentActionHealCoreLife : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionHealCoreLife"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1059: the scripted death of an enemy, played while the battle is held.
class TalentActionDeath : public TalentAction {
 public:
  static constexpr const char* EffectName = "ef_10012";
  const char* ClassName() const override { return "TalentActionDeath"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;

  int m_targetEntryId = 0;
};

// 1007: kept for its place in the talent tables; running it does nothing.
class TalentActionLifeLink : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionLifeLink"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};
