/*
 * Turns an enemy's table row into battle stats and applies later changes to them. The constructor
 * scales life, power and both defences by the status revision as a percentage, and copies the
 * remaining stats and the resistances unscaled. ModifyBaseParameter then edits one stat chosen by
 * buff type, while ApplyStatusBuff runs a whole ledger over the stats. Both work in place on the
 * current values, so applying one twice or in another order can give another result. The row
 * itself is shared and stays unchanged.
 */
#include "account/battle/EnemyData.h"

#include <algorithm>
#include <limits>

#include "account/battle/BuffParamData.h"
#include "account/battle/UnitStatBuffs.h"
#include "account/units/GameDataFactory.h"

namespace {

// Keeps the low 32 bits, so a result past the int range wraps around without signed overflow:
// 2147483648 becomes -2147483648.
int Wrap(int64_t v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
// value + param x value / 100, in 32-bit integers.
int Rate(int value, int param) { return Wrap(int64_t{value} + Wrap(int64_t{param} * value) / 100); }
// A flat change stops at 0: 30 with -50 gives 0, not -20. Rate has no such floor.
int Actual(int value, int param) { return std::max(Wrap(int64_t{value} + param), 0); }

// An enemy's status buffs leave its criticals as they are.
constexpr UnitStatBuffTargets kEnemyDataStatBuffTargets{
    .Power = BuffParamData::BuffTarget::Power,
    .Defense = BuffParamData::BuffTarget::Defense,
    .MagicDefense = BuffParamData::BuffTarget::MagicDefense,
    .Critical = std::nullopt,
    .CriticalMax = std::nullopt,
    .CriticalRate = std::nullopt,
    .CriticalRateMax = std::nullopt,
};

}  // namespace

EnemyData::EnemyData(std::shared_ptr<const cEnemyData> baseData, int statusRevision)
    : CharacterData<cEnemyData>(std::move(baseData)), m_statusRevision(statusRevision) {
  // The parameter has been moved from by now, so the row is read through m_baseData. It is
  // dereferenced unchecked and must not be null.
  const cEnemyData& row = *m_baseData;
  // The product is wrapped to 32 bits before the division, which drops the fraction: revision 150
  // on 75 is 11250 / 100 = 112.
  const auto scale = [statusRevision](int v) { return Wrap(int64_t{statusRevision} * v) / 100; };
  m_life = scale(row.life);
  m_stats.Power = scale(row.power);
  m_stats.Defense = scale(row.defense);
  m_stats.MagicDefense = scale(row.magicDefense);
  m_attackRange = row.attackRange;
  m_attackInterval = row.attackInterval;
  m_attackCount = row.attackCount;
  m_attackSpeed = row.attackSpeed;
  m_targetNum = row.targetNum;
  m_moveSpeed = row.moveSpeed;
  using T = CharacterStatusResistance::Type;
  auto& r = *StatusResistance();
  r.Set(T::Stun, row.stunResistance);
  r.Set(T::Petrifaction, row.petrifactionResistance);
  r.Set(T::Poison, row.poisonResistance);
  r.Set(T::BlowOff, row.blowOffResistance);
  r.Set(T::KnockBack, row.knockBackResistance);
  r.Set(T::Burn, row.burnResistance);
  r.Set(T::Scratch, row.scratchResistance);
  r.Set(T::Frozen, row.frozenResistance);
  r.Set(T::Darkness, row.darknessResistance);
  r.Set(T::BaseStatus, row.baseStatusResistance);
  r.Set(T::MoveSpeed, row.moveSpeedResistance);
  r.Set(T::AttackSpeed, row.attackSpeedResistance);
  r.Set(T::AttackInterval, row.attackIntervalResistance);
}

int EnemyData::Rarity() const { return GameDataFactory::Instance()->GetRarityId(CharacterType::RarityType::Unknown); }

// The stored value is an offset from 100, so -20 reads as 80. Buffs change the offset: a 50
// percent rate change on an offset of 0 leaves the speed at 100.
int EnemyData::AttackSpeed() const { return Wrap(int64_t{100} + m_attackSpeed); }

eEngageType EnemyData::ReceiveType() const {
  switch (m_baseData->moveType) {
    case CharacterType::Move::Ground: return eEngageType::Ground;
    case CharacterType::Move::Fly: return eEngageType::Fly;
    default: return eEngageType::None;
  }
}

void EnemyData::ModifyBaseParameter(eBuffType buffType, int param) {
  const int t = static_cast<int>(buffType);
  // A stat's buff types are counted from its first number: +0 is a percentage, +2 a flat change
  // and +4 a replacement. For power, starting at 6, type 6 scales, 8 adds and 10 sets. Other
  // offsets return false so that the next stat is tried.
  const auto apply = [&](int first, int& stat) {
    if (t == first)
      stat = Rate(stat, param);
    else if (t == first + 2)
      stat = Actual(stat, param);
    else if (t == first + 4)
      stat = param;
    else
      return false;
    return true;
  };
  // The chain stops at the first stat that takes the type; the starts are far enough apart that no
  // type fits two stats.
  if (apply(1, m_life) || apply(6, m_stats.Power) || apply(11, m_stats.Defense) || apply(16, m_stats.MagicDefense) ||
      apply(21, m_moveSpeed) || apply(26, m_attackSpeed) || apply(36, m_attackRange)) {
    return;
  }
  switch (t) {
    // Intervals go the other way: a positive parameter shortens them. 200 with 25 becomes 200 - 50
    // = 150.
    case 32: m_attackInterval = Wrap(int64_t{m_attackInterval} - Wrap(int64_t{param} * m_attackInterval) / 100); break;
    case 34: m_attackInterval = std::max(Wrap(int64_t{m_attackInterval} - param), 0); break;
    case 35: m_attackInterval = param; break;
    case 41: m_attackCount = Actual(m_attackCount, param); break;
    case 43: m_attackCount = param; break;
    case 47: m_targetNum = Actual(m_targetNum, param); break;
    case 49: m_targetNum = param; break;
    default: break;
  }
}

void EnemyData::ApplyStatusBuff(const BuffParamData& c) {
  using Target = BuffParamData::BuffTarget;
  m_life = c.CalcParamNum(m_life, Target::Life);
  ApplyUnitStatBuffs(m_stats, c, kEnemyDataStatBuffTargets);
  m_attackRange = c.CalcParamNum(m_attackRange, Target::AttackRange);
  m_attackSpeed = c.CalcParamNum(m_attackSpeed, Target::AttackSpeed);
  m_attackInterval = c.CalcParamNum(m_attackInterval, Target::AttackInterval);
  m_attackCount = c.CalcParamNum(m_attackCount, Target::AttackCount);
  m_targetNum = c.CalcParamNum(m_targetNum, Target::TargetNum);
  m_moveSpeed = c.CalcParamNum(m_moveSpeed, Target::MoveSpeed);
}
