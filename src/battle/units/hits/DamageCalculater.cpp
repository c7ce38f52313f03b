// A hit's record and its resolution: set-up, copies for other blockers, waiting, the hit roll,
// barrier and enchant token.

#include "battle/units/hits/DamageCalculater.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "account/units/GameDataFactory.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/record/GameRecorderData.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/barrier/Barrier.h"
#include "battle/units/missiles/Missile.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/standins/DefenceLayerStandIns.h"
#include "engine/core/Debug.h"
#include "engine/core/SpareBlocks.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using ValueType = TalentOption::ValueType;

// Records and their executors are made for every hit and dropped once it lands: their blocks are
// kept for the next.
DamageCalculater::DamageCalculater() : m_attackerTalentExecutor(engine::MakeSpareShared<TalentExecutor>()) {}

// The executor is shared, not copied: a talent registered through one of the records is also run
// for the other.
DamageCalculater::DamageCalculater(std::shared_ptr<TalentExecutor> sharedExecutor)
    : m_attackerTalentExecutor(std::move(sharedExecutor)) {}

// The delegated constructor makes the executor first, because Setup registers talents on it at
// once. With a null attacker the record keeps its defaults: power 0, type None, and the blocker is
// not stored either.
DamageCalculater::DamageCalculater(BattleObject* attacker, BattleObject* blocker, const AbilityList* abilityList, bool draw)
    : DamageCalculater() {
  if (attacker == nullptr) return;
  Setup(attacker->Power(), attacker->Attribute(), attacker, blocker, attacker->HitType(), draw, attacker->HitRate(),
        abilityList);
}

DamageCalculater::DamageCalculater(std::string causeName, int damage, int attributeId, BattleObject* blocker,
                                   eDamageCalcType type, bool draw, int hitRate)
    : DamageCalculater(std::move(causeName), damage, GameDataFactory::Instance()->GetAttributeData(attributeId), blocker,
                       type, draw, hitRate) {}

// A named cause has no attacker, so no attacker talents are registered. Setup replaces the name
// only when it is given an attacker, so the name set here survives for CanAvoid to test.
DamageCalculater::DamageCalculater(std::string causeName, int damage, const AttributeData* attribute, BattleObject* blocker,
                                   eDamageCalcType type, bool draw, int hitRate)
    : DamageCalculater() {
  m_attackerName = std::move(causeName);
  Setup(damage, attribute, nullptr, blocker, type, draw, hitRate, nullptr);
}

// Clears the missile context and the reflection, so their setters must be called afterwards.
// Critical, effect, wait and the two ignore settings are left as they were. Talents are added to
// the executor; none are removed from it here.
void DamageCalculater::Setup(int damage, const AttributeData* attribute, BattleObject* attacker, BattleObject* blocker,
                             eDamageCalcType type, bool draw, int hitRate, const AbilityList* abilityList) {
  m_power = damage;
  m_attribute = attribute;
  m_attacker = engine::Ref<BattleObject>(attacker);
  m_blocker = engine::Ref<BattleObject>(blocker);
  m_hitType = type;
  m_drawDamage = draw;
  m_hitRate = hitRate;
  m_missileAttackContext = nullptr;
  m_awakeReflect = false;
  m_reflectProbability = 0;
  if (attacker != nullptr) {
    m_damageOrigin = attacker->GetPosition();
    attacker->RegistExeTalentData(*m_attackerTalentExecutor, TriggerTiming::Attack, attacker, blocker, nullptr);
    // A hit from behind counts as both kinds: BackAttack talents join the Attack talents
    // registered just above.
    if (blocker != nullptr && BattleObject::IsBackAttackTarget(attacker, blocker)) {
      attacker->RegistExeTalentData(*m_attackerTalentExecutor, TriggerTiming::BackAttack, attacker, blocker, nullptr);
    }
    m_attackerName = GameRecorderData::LogName(attacker->AppIndex, attacker->Name());
  }
  SetAbilityList(attacker, blocker, abilityList);
}

// The copy takes the critical rate directly instead of through SetCritical, since any Critical
// talents are already on the shared executor. Its wait counter starts at 0, however far the source
// has counted.
std::shared_ptr<DamageCalculater> DamageCalculater::AddBlocker(BattleObject* blocker) const {
  auto copy = engine::MakeSpareShared<DamageCalculater>(m_attackerTalentExecutor);
  copy->m_critical = m_critical;
  copy->m_effectIndex = m_effectIndex;
  copy->m_effectSize = m_effectSize;
  copy->m_waitTime = m_waitTime;
  // The ability list is null because the abilities' talents were registered on the shared executor
  // when the source was set up.
  copy->Setup(m_power, m_attribute, m_attacker.get(), blocker, m_hitType, m_drawDamage, m_hitRate, nullptr);
  return copy;
}

// The rate is a percentage that DamageAction applies last: 150 turns 100 into 150. Call it after
// Setup, since the Critical talents are found through the stored attacker. A later 0 clears the
// rate but withdraws no registration.
void DamageCalculater::SetCritical(int critical) {
  m_critical = critical;
  if (critical > 0 && m_attacker != nullptr) {
    m_attacker->RegistExeTalentData(*m_attackerTalentExecutor, TriggerTiming::Critical, m_attacker.get(), m_blocker.get(),
                                    nullptr);
  }
}

// An unknown effect leaves the previous effect and its delay in place. A known one also sets how
// many Action calls pass before the hit resolves.
void DamageCalculater::SetEffect(int effectId, std::optional<int> effectSize) {
  const cEffectData* data = ParticleResourceLoader::GetLoadDataFromEffectId(effectId);
  if (data == nullptr) return;
  m_effectIndex = data->id;
  m_effectSize = effectSize;
  m_waitTime = data->damageDelay;
}

void DamageCalculater::SetEffect(const std::string& effectName, std::optional<int> effectSize) {
  const cEffectData* data = ParticleResourceLoader::GetLoadData(effectName);
  if (data == nullptr) return;
  m_effectIndex = data->id;
  m_effectSize = effectSize;
  m_waitTime = data->damageDelay;
}

// Adds to whatever the executor already holds, so it can follow Setup. A null list does nothing
// and null entries are skipped.
void DamageCalculater::SetAbilityList(BattleObject* attacker, BattleObject* blocker, const AbilityList* abilityList) {
  if (abilityList == nullptr) return;
  const bool backAttack = BattleObject::IsBackAttackTarget(attacker, blocker);
  for (const auto& ability : *abilityList) {
    if (ability == nullptr) continue;
    ability->RegistExeTalentData(*m_attackerTalentExecutor, TriggerTiming::Attack, attacker, blocker, nullptr);
    if (backAttack) {
      ability->RegistExeTalentData(*m_attackerTalentExecutor, TriggerTiming::BackAttack, attacker, blocker, nullptr);
    }
  }
}

// Any value but 0 turns reflection on, and 0 turns it off again. Setup resets both fields, so this
// has to come after it.
void DamageCalculater::SetReflectionDamageProbability(int prob) {
  m_reflectProbability = prob;
  m_awakeReflect = prob != 0;
}

// A named cause has no type of its own to compare with, so the answer is false.
bool DamageCalculater::IsHitTypeChanged() const { return m_attacker != nullptr && m_attacker->HitType() != m_hitType; }

void DamageCalculater::CallEffect() {
  if (m_effectIndex == 0) return;
  if (const auto loader = ParticleResourceLoader::Instance()) loader->Generate(m_effectIndex, m_blocker.get(), m_effectSize);
}

// Meant to be called once per battle step. The counter is compared before its increment: with a
// wait of 3, the first three calls return and the fourth resolves the hit. IsWaiting turns false
// after that call; Action itself does not stop a further call from resolving the hit again.
void DamageCalculater::Action() {
  if (m_waitCounter == 0 && !m_awakeReflect) CallEffect();
  const int counter = m_waitCounter++;
  if (counter < m_waitTime) return;

  BattleObject* attacker = m_attacker.get();
  BattleObject* blocker = m_blocker.get();
  if (blocker == nullptr) {
    // The blocker left the battle while the hit waited: nothing to strike, but the roll is still
    // drawn so that the battle's random sequence does not depend on when objects are destroyed.
    engine::Debug::LogError("hit without blocker from " + m_attackerName);
    GameRandom::Range(0, 100);
    return;
  }

  // The attacker's talents go first because they may change the hit type, and the blocker's
  // talents, barrier, token and formula all depend on the type that results.
  TalentOption optionA;
  optionA.Set(ValueType::HitType, static_cast<int>(m_hitType));
  optionA.Set(ValueType::IgnoreAvoidance, m_ignoreAvoidance);
  m_attackerTalentExecutor->Action(ActivateTiming::PreCalcForAttacker, attacker, blocker, &optionA);
  m_hitType = static_cast<eDamageCalcType>(optionA.GetResult(ValueType::HitType));
  // Shared state that talent conditions can read while this hit resolves. No return lies between
  // here and the reset to None at the end, so the type does not leak into the next hit.
  InvokingCondition::SetTempConditionNextHitType(m_hitType);
  const int ignoreAvoidance = optionA.GetData(ValueType::IgnoreAvoidance);

  // Avoidance starts at 0, and any other result after the blocker's talents have run means a
  // dodge. The attacker's final IgnoreAvoidance is passed along so that those talents can take it
  // into account.
  TalentOption optionB;
  optionB.Set(ValueType::Avoidance, 0);
  optionB.Set(ValueType::IgnoreAvoidance, ignoreAvoidance);
  TalentExecutor blockerExecutor;
  blocker->RegistExeTalentData(blockerExecutor, TriggerTiming::Block, blocker, attacker, nullptr);
  blockerExecutor.Action(ActivateTiming::PreCalcForBlocker, blocker, attacker, &optionB);

  // A negative value sets the threshold to 100 whatever the hit rate. Otherwise the two are added
  // and capped: 80 with 10 lands on rolls below 90, and 80 with 30 gives 100. The sum is made in
  // 64 bits so that large values cannot overflow before the cap.
  const int threshold = ignoreAvoidance < 0
                            ? 100
                            : static_cast<int>(std::min<int64_t>(static_cast<int64_t>(m_hitRate) + ignoreAvoidance, 100));
  // Drawn for every record that gets here, so replays keep their random sequence.
  const int roll = GameRandom::Range(0, 100);
  // Ignoring abilities overrides both a failed roll and a dodge. A poison hit still needs the roll
  // but cannot be dodged.
  const bool lands = (roll < threshold && (!CanAvoid() || optionB.GetResult(ValueType::Avoidance) == 0)) || m_ignoreAbility;
  if (lands) {
    // Heals go past barrier and token. For other hits the barrier comes first, and the token
    // shares only what the barrier let through.
    if (m_hitType == eDamageCalcType::Heal) {
      if (m_power >= 1) DamageAction(blocker, m_power);
    } else {
      int power = ApplyBarrierDamage(m_power);
      if (power >= 1) {
        power = ApplyEnchantDamage(power);
        if (power >= 1) DamageAction(blocker, power);
      }
    }
  }
  InvokingCondition::SetTempConditionNextHitType(eDamageCalcType::None);
}

// An active barrier takes the whole physical or magic hit, and the returned 0 ends it: nothing
// spills over to token or unit. Other types pass with their power unchanged.
int DamageCalculater::ApplyBarrierDamage(int power) {
  BattleObject* blocker = m_blocker.get();
  Barrier* barrier = blocker != nullptr ? blocker->CharacterBarrier() : nullptr;
  if (barrier != nullptr && barrier->IsActived() &&
      (m_hitType == eDamageCalcType::Physical || m_hitType == eDamageCalcType::Magic)) {
    barrier->Damage(power, m_attacker.get());
    return 0;
  }
  return power;
}

// Returns the power left for the unit after the token's share. The token is struck through
// DamageAction, so its own defence, attribute and talents apply to that share.
int DamageCalculater::ApplyEnchantDamage(int power) {
  BattleObject* blocker = m_blocker.get();
  const std::shared_ptr<EnchantTokenLink> link = blocker != nullptr ? blocker->GetEnchantToken() : nullptr;
  if (link == nullptr || link->Token == nullptr) return power;
  int strike = 0;
  bool struck = false;
  int keep = power;
  switch (link->DamageType) {
    case eEnchantDamageType::PhysicalProtect:
      if (m_hitType == eDamageCalcType::Physical) struck = true, strike = power, keep = 0;
      break;
    case eEnchantDamageType::MagicProtect:
      if (m_hitType == eDamageCalcType::Magic) struck = true, strike = power, keep = 0;
      break;
    case eEnchantDamageType::AllProtect: struck = true, strike = power, keep = 0; break;
    // Integer halves: a power of 7 gives 3 to the token and leaves 3 for the unit.
    case eEnchantDamageType::HalfProtect: struck = true, strike = power / 2, keep = power / 2; break;
    // Nothing is absorbed here: token and unit both take the full power.
    case eEnchantDamageType::Entrainment: struck = true, strike = power, keep = power; break;
    default: break;
  }
  if (struck) DamageAction(link->Token.get(), strike);
  return keep;
}
