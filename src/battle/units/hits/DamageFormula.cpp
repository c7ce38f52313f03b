// The damage formula: talents of both sides, critical, attribute rate, defence and its floor,
// Scratch halving, fixed damage, reflection with its counter-missile, take-over and the number.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/core/math/BattleMath.h"
#include "battle/units/characters/CharacterTypeLookups.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/missiles/MissileManager.h"
#include "battle/units/missiles/MissileResourceLoader.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/FlyTextRecord.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "masterdata/unit/AttributeDataTable.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using ValueType = TalentOption::ValueType;

namespace {

// Subtracts in 64 bits and clamps, because a negative defence adds to the damage: INT_MAX minus
// -10 stays INT_MAX instead of wrapping to a negative number.
int SaturatedMinus(int a, int b) {
  const int64_t wide = static_cast<int64_t>(a) - b;
  return static_cast<int>(std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Runs one pair of timings over both sides' talents, the attacker's executor first. All calls
// write to the same option, so the caller reads one combined result. For the blocker's timing the
// two units swap places, so that the first one passed is the unit the timing is for.
void DamageCalculater::ExecuteTalent(ActivateTiming attackerTiming, ActivateTiming blockerTiming,
                                     TalentExecutor& blockerTalentExecutor, BattleObject* blocker, TalentOption* option) {
  BattleObject* attacker = m_attacker.get();
  m_attackerTalentExecutor->Action(attackerTiming, attacker, blocker, option);
  m_attackerTalentExecutor->Action(blockerTiming, blocker, attacker, option);
  blockerTalentExecutor.Action(attackerTiming, attacker, blocker, option);
  // A reflecting blocker runs none of its own for-blocker timings for this hit.
  if (!m_awakeReflect) blockerTalentExecutor.Action(blockerTiming, blocker, attacker, option);
}

// Applies one hit to the given blocker, which may be the enchant token instead of the record's
// own. For a physical 100 with critical 150 against defence 95, p becomes 150 and d becomes 55,
// well above the floor of 15. Death stops even a hit that ignores abilities; indomitability does
// not.
int DamageCalculater::DamageAction(BattleObject* blocker, int power) {
  if (blocker == nullptr || blocker->IsDead() || (blocker->IsIndomitable && !m_ignoreAbility)) return power;
  // Held so the blocker outlives a talent that removes it mid-hit.
  const engine::Ref<BattleObject> keepBlocker(blocker);
  BattleObject* attacker = m_attacker.get();

  TalentExecutor blockerExecutor;
  blocker->RegistExeTalentData(blockerExecutor, TriggerTiming::Block, blocker, attacker, nullptr);

  TalentOption optionC;
  optionC.Set(ValueType::Damage, power);
  ExecuteTalent(ActivateTiming::BeforeCalcForAttacker, ActivateTiming::BeforeCalcForBlocker, blockerExecutor, blocker,
                &optionC);
  // Added after the talents' entries, so it multiplies their result: 100 with entries 110 and 120
  // becomes 132, and critical 150 makes that 198.
  if (m_critical > 0) optionC.AddList(ValueType::Damage, m_critical);
  // The fold saturates; a negative result still stands for an overflow.
  int p = optionC.GetResult(ValueType::Damage);
  if (p < 0) p = std::numeric_limits<int>::max();

  float rate = 1.0f;
  const AttributeData* blockerAttribute = blocker->Attribute();
  if (m_attribute != nullptr && blockerAttribute != nullptr) {
    const CharacterType::AttributeResult result = m_hitType == eDamageCalcType::Heal
                                                      ? m_attribute->CheckHealAdvantage(*blockerAttribute)
                                                      : m_attribute->CheckAttackAdvantage(*blockerAttribute);
    rate = CharacterType::GetAttributeRate(result);
  }
  // As a float, INT_MAX rounds up to 2147483648, which no longer fits an int, so this conversion
  // must not be swapped for a plain cast.
  const int a = BattleTruncToInt(rate * static_cast<float>(p));
  int d = a;
  // Defence applies to these two types alone; Heal and Ignore keep the full amount.
  if (m_hitType == eDamageCalcType::Magic) d = SaturatedMinus(a, blocker->MagicDefense());
  if (m_hitType == eDamageCalcType::Physical) d = SaturatedMinus(a, blocker->Defense());
  const FlyText::eSizeType sizeClass =
      rate > 1.0f ? FlyText::eSizeType::L : (rate < 1.0f ? FlyText::eSizeType::S : FlyText::eSizeType::M);

  int result = 0;
  FlyText::eType textType = FlyText::eType::Damage;
  if (m_hitType == eDamageCalcType::Heal) {
    // Halving rounds down but leaves at least 1: 9 heals 4, and 1 still heals 1.
    if (d >= 1 && blocker->HasScratchAilment()) d = std::max(1, d / 2);
    blocker->Heal(d, attacker);
    textType = FlyText::eType::Heal;
    result = p;
  } else {
    // The floor is a tenth of the amount after attribute but before defence: 100 against defence
    // 95 gives 10, not 5. It is set before the talents below run, so they can still take the
    // damage under it.
    const int floor = a / 10;
    if (d < floor) d = floor;
    TalentOption optionE;
    optionE.Set(ValueType::Damage, d);
    ExecuteTalent(ActivateTiming::BeforeDamageForAttacker, ActivateTiming::BeforeDamageForBlocker, blockerExecutor, blocker,
                  &optionE);
    // The talents have run either way; ignoring abilities only discards their result. Fixed
    // damage, when the blocker has it, replaces whatever they produced.
    if (!m_ignoreAbility) {
      d = optionE.GetResult(ValueType::Damage);
      int fixed = 0;
      if (blocker->TryGetFixedDamage(fixed)) d = fixed;
    }
    // Comes after talents and fixed damage, so the counter is based on the final amount. The
    // blocker is then still passed through Damage, with 0.
    if (m_awakeReflect) {
      Reflect(blocker, d);
      d = 0;
    }
    if (!m_ignoreAbility) d = blocker->DamageTakeOver(d, m_hitType, sizeClass);
    result = blocker->Damage(d, attacker, m_ignoreAbility);
  }

  // Reflect clears this flag, so the check has to stay below it. The number shown is d, and a
  // critical overrides the size chosen by the attribute.
  if (m_drawDamage) {
    const auto anim =
        cBattleObjectTypeExpand::IsEnemy(blocker->ObjectType()) ? FlyText::eAnimType::Up : FlyText::eAnimType::Down;
    const FlyText::eSizeType size = m_critical > 0 ? FlyText::eSizeType::Critical : sizeClass;
    blocker->AddFlyText(FlyText::MakeRecord<FlyText::DataDamage>(textType, anim, size, std::to_string(d)));
  }

  // Power is the value after critical but before attribute and defence; Damage is the amount
  // shown, which may exceed the life that was left.
  TalentOption optionG;
  optionG.Set(ValueType::Power, p);
  optionG.Set(ValueType::Damage, d);
  ExecuteTalent(ActivateTiming::AfterDamageForAttacker, ActivateTiming::AfterDamageForBlocker, blockerExecutor, blocker,
                &optionG);
  if (blocker->IsDead()) {
    ExecuteTalent(ActivateTiming::DestroyForAttacker, ActivateTiming::DestroyForBlocker, blockerExecutor, blocker, &optionG);
  }
  return result;
}

// Marks the shot as reflected, silences this hit's number and, if allowed, fires a missile back at
// the shooter.
void DamageCalculater::Reflect(BattleObject* reflector, int damage) {
  const std::shared_ptr<MissileAttackContext> context = m_missileAttackContext;
  // Must be worked out before SetReflected below, or no shot would ever qualify for a counter.
  const bool counter = context != nullptr && context->CanCounter() && !context->IsReflected() && !context->IsBlasted();
  // Only the first reflected hit of one shot may send a counter.
  if (context != nullptr) context->SetReflected();
  m_drawDamage = false;
  BattleObject* shooter = m_attacker.get();
  // A named cause has nobody to strike back at.
  if (!counter || shooter == nullptr || reflector == nullptr || context->Data() == nullptr) return;
  // The roles are swapped: the reflector attacks and the shooter blocks. The constructor fills in
  // the reflector's own type and power, so the original hit's type and the reflected share are set
  // afterwards.
  auto back = std::make_shared<DamageCalculater>(reflector, shooter, nullptr, true);
  back->SetHitType(m_hitType);
  back->SetCritical(m_critical);
  back->SetPower(BattlePercentOf(damage, m_reflectProbability));
  // The missile flies at the shooter's enchant target if it has one, while the record's blocker
  // remains the shooter.
  BattleObject* target = shooter->EnchantTarget() != nullptr ? shooter->EnchantTarget() : shooter;
  engine::Ref<Missile> missile =
      MissileResourceLoader::Instance()->CreateMissile(context->Data()->baseData(), context->CharacterResourceIndex(), *back,
                                                       m_damageOrigin, target, reflector->ObjectType(), true);
  if (missile == nullptr) return;
  // The counter flies straight, whatever path the original missile's data prescribes.
  missile->Data()->ChangeMissileTrajectory(MissileTrajectory::Type::Straight);
  MissileManager::Instance()->AddMissile(missile);
}
