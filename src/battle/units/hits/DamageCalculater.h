/*
 * Carries a single hit or heal from its cause to its blocker, holding both what the cause decided
 * and how far the wait has come. A constructor or Setup fills the record and registers the
 * attacker's talents, the setters then adjust it, and repeated calls to Action count down the
 * delay. When the delay is over, Action rolls, lets barrier and enchant token take their part and
 * hands the rest to DamageAction, which works out and applies the amount. Copies for other
 * blockers share the attacker's talent executor but keep their own target and wait. Setters for
 * reflection, missile context and damage origin belong after Setup, which overwrites those values.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/objects/BattleObject.h"
#include "battle/units/standins/TalentStandIns.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "masterdata/battle/eDamageCalcType.h"

class BattleObject;
class MissileAttackContext;
struct AttributeData;

// One hit or heal on its way from cause to blocker: it waits its hit effect's delay in the
// battle's queue, then rolls, meets barrier and enchant token and goes through the formula.
class DamageCalculater {
 public:
  // Abilities whose Attack (and, from behind, BackAttack) talents take part in the hit.
  using AbilityList = std::vector<BattleObject::AbilityRef>;
  // CanAvoid recognises poison by comparing the cause name with this text, so a poison hit must be
  // created with exactly this constant to be undodgeable.
  static constexpr const char* PoisonCauseName = "毒ダメージ";

  DamageCalculater();
  // A record sharing another's talent executor, as the copy for another blocker does.
  explicit DamageCalculater(std::shared_ptr<TalentExecutor> sharedExecutor);
  DamageCalculater(BattleObject* attacker, BattleObject* blocker, const AbilityList* abilityList, bool draw);
  DamageCalculater(std::string causeName, int damage, int attributeId, BattleObject* blocker, eDamageCalcType type,
                   bool draw, int hitRate);
  DamageCalculater(std::string causeName, int damage, const AttributeData* attribute, BattleObject* blocker,
                   eDamageCalcType type, bool draw, int hitRate);

  void Setup(int damage, const AttributeData* attribute, BattleObject* attacker, BattleObject* blocker, eDamageCalcType type,
             bool draw, int hitRate, const AbilityList* abilityList);
  std::shared_ptr<DamageCalculater> AddBlocker(BattleObject* blocker) const;

  // Replaces the power that Action will use. DamageAction works from its own argument and does not
  // read this value.
  void SetPower(int power) { m_power = power; }
  void SetHitType(eDamageCalcType type) { m_hitType = type; }
  void SetDrawDamage(bool drawDamage) { m_drawDamage = drawDamage; }
  void SetMissileAttackContext(std::shared_ptr<MissileAttackContext> context) {
    m_missileAttackContext = std::move(context);
  }
  // Overrides the attacker's position taken in Setup. A counter-missile starts from this point.
  void SetDamageOrigin(engine::Vector3 origin) { m_damageOrigin = origin; }
  // Makes the hit land regardless of roll and dodge, and reach an indomitable blocker. It also
  // sets aside changes by before-damage talents, fixed damage and take-over. A dead blocker stays
  // untouched.
  void SetIgnoreAbility(bool isIgnore) { m_ignoreAbility = isIgnore; }
  void SetIgnoreAvoidance(int ignore) { m_ignoreAvoidance = ignore; }
  // Removes only the visual: the delay taken from the effect stays in force.
  void ClearEffect() { m_effectIndex = 0; }
  void SetCritical(int critical);
  void SetEffect(int effectId, std::optional<int> effectSize);
  void SetEffect(const std::string& effectName, std::optional<int> effectSize);
  void SetAbilityList(BattleObject* attacker, BattleObject* blocker, const AbilityList* abilityList);
  void SetReflectionDamageProbability(int prob);

  BattleObject* Attacker() const { return m_attacker.get(); }
  BattleObject* Blocker() const { return m_blocker.get(); }
  bool IsHitTypeChanged() const;
  // The comparison includes equality because Action increments the counter even on the call that
  // resolves. With a wait of 0 this is true before the first call and false after it.
  bool IsWaiting() const { return m_waitTime >= m_waitCounter; }
  bool CanAvoid() const { return m_attackerName != PoisonCauseName; }
  void CallEffect();
  void Action();
  int ApplyBarrierDamage(int power);
  int ApplyEnchantDamage(int power);
  // Returns the power unchanged if the blocker cannot be struck, the power before attribute and
  // Scratch for a heal, and otherwise what the blocker's Damage reports.
  int DamageAction(BattleObject* blocker, int power);
  void ExecuteTalent(TalentDefine::ActivateTiming attackerTiming, TalentDefine::ActivateTiming blockerTiming,
                     TalentExecutor& blockerTalentExecutor, BattleObject* blocker, TalentOption* option);

  int Power() const { return m_power; }
  int CriticalRate() const { return m_critical; }
  eDamageCalcType HitType() const { return m_hitType; }
  const AttributeData* Attribute() const { return m_attribute; }
  bool DrawDamage() const { return m_drawDamage; }
  int EffectIndex() const { return m_effectIndex; }
  std::optional<int> EffectSize() const { return m_effectSize; }
  const std::string& AttackerName() const { return m_attackerName; }
  int WaitTime() const { return m_waitTime; }
  int WaitCounter() const { return m_waitCounter; }
  engine::Vector3 DamageOrigin() const { return m_damageOrigin; }
  const std::shared_ptr<MissileAttackContext>& GetMissileAttackContext() const { return m_missileAttackContext; }
  bool AwakeReflect() const { return m_awakeReflect; }
  int ReflectProbability() const { return m_reflectProbability; }
  bool IgnoreAbility() const { return m_ignoreAbility; }
  int IgnoreAvoidance() const { return m_ignoreAvoidance; }
  int HitRate() const { return m_hitRate; }
  const std::shared_ptr<TalentExecutor>& AttackerTalentExecutor() const { return m_attackerTalentExecutor; }

 private:
  // The reflecting blocker may be the enchant token that took the hit for the record's blocker.
  void Reflect(BattleObject* reflector, int damage);

  // Either reference can read null by the time the hit resolves, and the attacker is null from the
  // start for a named cause.
  engine::Ref<BattleObject> m_attacker;
  engine::Ref<BattleObject> m_blocker;
  int m_power = 0;
  int m_critical = 0;
  eDamageCalcType m_hitType = eDamageCalcType::None;
  // Not owned. Null means that no attribute advantage or disadvantage applies.
  const AttributeData* m_attribute = nullptr;
  bool m_drawDamage = true;
  int m_effectIndex = 0;
  std::optional<int> m_effectSize;
  std::shared_ptr<TalentExecutor> m_attackerTalentExecutor;
  std::string m_attackerName;
  int m_waitTime = 0;
  int m_waitCounter = 0;
  engine::Vector3 m_damageOrigin;
  std::shared_ptr<MissileAttackContext> m_missileAttackContext;
  bool m_awakeReflect = false;
  // Used as the percentage of the damage that the counter carries, not as a chance: 50 sends 200
  // back as 100.
  int m_reflectProbability = 0;
  bool m_ignoreAbility = false;
  int m_ignoreAvoidance = 0;
  int m_hitRate = 100;
};
