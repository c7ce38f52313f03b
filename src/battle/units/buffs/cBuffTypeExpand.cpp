/*
 * Maps each buff number to a constant row saying what it changes, and makes the buff object that
 * fits a number. Build fills the table once, through Param and Stem for parameter changes and
 * directly for statuses and immunities; BuffDataCache keeps it for the life of the process and
 * GetBuffData hands out pointers into it. CreateBuff does not consult the table: it picks the
 * class by comparing the number with Paralyze, so a new number needs both a row here and a place
 * on the right side of that boundary.
 */
#include "battle/units/buffs/cBuffTypeExpand.h"

#include "battle/units/buffs/BuffCharacterStatus.h"
#include "battle/units/buffs/BuffParam.h"
#include "battle/units/characters/Character.h"
#include "engine/core/SpareBlocks.h"

namespace {

using Target = BuffParamData::BuffTarget;
using Kind = BuffParamData::BuffType;
using Status = CharacterStatus::Type;
using Map = std::unordered_map<eBuffType, BuffData>;

// Enters one parameter row. Because emplace leaves an existing key alone, a number used twice
// keeps its first row and the second is dropped silently.
void Param(Map& m, int type, bool isPlus, Target target, Kind kind) {
  m.emplace(static_cast<eBuffType>(type), BuffData(isPlus, target, kind));
}

// One stem: rate plus/minus, actual plus/minus and fixed; 0 marks a kind the stem lacks.
void Stem(Map& m, Target target, int ratePlus, int rateMinus, int actualPlus, int actualMinus, int fixed) {
  if (ratePlus != 0) Param(m, ratePlus, true, target, Kind::Rate);
  if (rateMinus != 0) Param(m, rateMinus, false, target, Kind::Rate);
  if (actualPlus != 0) Param(m, actualPlus, true, target, Kind::Actual);
  if (actualMinus != 0) Param(m, actualMinus, false, target, Kind::Actual);
  // A fixed row is entered as a plus, there being one number for it and no minus twin.
  if (fixed != 0) Param(m, fixed, true, target, Kind::Fixed);
}

// The numbers are written out literally, so they must stay equal to the eBuffType values that
// lookups use. Rows may be entered in any order as long as no number repeats.
Map Build() {
  Map m;
  Stem(m, Target::Life, 1, 2, 3, 4, 5);
  Stem(m, Target::Power, 6, 7, 8, 9, 10);
  Stem(m, Target::Defense, 11, 12, 13, 14, 15);
  Stem(m, Target::MagicDefense, 16, 17, 18, 19, 20);
  Stem(m, Target::MoveSpeed, 21, 22, 23, 24, 25);
  Stem(m, Target::AttackSpeed, 26, 27, 28, 29, 30);
  Stem(m, Target::AttackInterval, 31, 32, 33, 34, 35);
  Stem(m, Target::AttackRange, 36, 37, 38, 39, 40);
  // No rate kinds from here to the block and target counts: 41 raises the attack count by an
  // actual amount, 42 lowers it and 43 fixes it.
  Stem(m, Target::AttackCount, 0, 0, 41, 42, 43);
  Stem(m, Target::BlockNum, 0, 0, 44, 45, 46);
  Stem(m, Target::TargetNum, 0, 0, 47, 48, 49);
  // The healing-limit pair runs the other way: its "plus" lowers the limit.
  Param(m, 50, false, Target::HealingLimit, Kind::Actual);
  Param(m, 51, true, Target::HealingLimit, Kind::Actual);
  Param(m, 52, true, Target::HealingLimit, Kind::Fixed);
  Stem(m, Target::Hate, 0, 0, 53, 54, 55);
  Stem(m, Target::FarHate, 0, 0, 56, 57, 58);
  Stem(m, Target::SummonCost, 0, 0, 59, 60, 0);
  Stem(m, Target::MoveCost, 0, 0, 61, 62, 0);
  // The arguments are out of numeric order on purpose: these numbers alternate rate and actual
  // within each sign, so 77 and 78 are the pluses and 79 and 80 the minuses.
  Stem(m, Target::Critical, 77, 79, 78, 80, 0);
  Stem(m, Target::CriticalDamage, 81, 83, 82, 84, 0);

  Param(m, 63, true, Target::RegenePoint, Kind::Rate);
  Param(m, 64, true, Target::RegenePoint, Kind::Actual);
  Param(m, 65, false, Target::RegenePoint, Kind::Rate);
  Param(m, 66, false, Target::RegenePoint, Kind::Actual);
  Param(m, 67, true, Target::Missile, Kind::Fixed);
  Param(m, 68, true, Target::RangeShape, Kind::Fixed);
  Param(m, 69, true, Target::TargetType, Kind::Fixed);
  Param(m, 70, true, Target::HitType, Kind::Fixed);
  Param(m, 71, true, Target::SkillFirstWaitRate, Kind::Rate);
  Param(m, 72, false, Target::SkillFirstWaitRate, Kind::Rate);
  Param(m, 73, true, Target::NeedBlockNum, Kind::Fixed);
  Param(m, 74, true, Target::AdditionalSummonType, Kind::Fixed);
  Param(m, 75, true, Target::SortConfig, Kind::Fixed);
  Param(m, 76, true, Target::AdditiveReflectRate, Kind::Actual);
  Param(m, 85, true, Target::CriticalMax, Kind::Actual);
  Param(m, 86, true, Target::CriticalDamageMax, Kind::Actual);
  Param(m, 87, true, Target::ClassActionPointUpRate, Kind::Rate);
  // Entered only as a minus; the table holds no number that raises this target.
  Param(m, 88, false, Target::HitRate, Kind::Rate);
  Param(m, 458, true, Target::PoisonDamage, Kind::Fixed);
  Param(m, 459, true, Target::KnockBackSpeed, Kind::Fixed);
  Param(m, 460, true, Target::BurnDamage, Kind::Actual);
  Param(m, 461, true, Target::ScratchDamage, Kind::Fixed);

  // Only the plus number is listed, since the minus is taken as the next one; that next number
  // must therefore stay free in every entry.
  const struct {
    Target target;
    int plus;
  } resistances[] = {
      {Target::StunResistance, 400},
      {Target::PetrifactionResistance, 402},
      {Target::PoisonResistance, 404},
      {Target::BlowOffResistance, 406},
      {Target::KnockBackResistance, 408},
      {Target::StunTerminalResistance, 410},
      {Target::PetrifactionTerminalResistance, 412},
      {Target::PoisonDamageResistance, 414},
      {Target::BurnResistance, 416},
      {Target::ScratchResistance, 418},
      {Target::FrozenResistance, 420},
      {Target::DarknessResistance, 422},
      {Target::BaseStatusResistance, 450},
      {Target::MoveSpeedResistance, 452},
      {Target::AttackSpeedResistance, 454},
      {Target::AttackIntervalResistance, 456},
  };
  // For stun resistance this enters 400 as an actual plus and 401 as an actual minus, with no rate
  // or fixed kind.
  for (const auto& r : resistances) Stem(m, r.target, 0, 0, r.plus, r.plus + 1, 0);

  // Status v sets bit v - 501; a blow-off is never a buff.
  for (int v = static_cast<int>(eBuffType::Paralyze); v <= static_cast<int>(eBuffType::Darkness); ++v) {
    // Skipping leaves the later statuses in place, as each bit is worked out from v and not from a
    // running count.
    if (v == static_cast<int>(eBuffType::BlowOff)) continue;
    // The status enum must keep the same order as the buff numbers: a v of 503 gives 1u << 2,
    // which is 4.
    m.emplace(static_cast<eBuffType>(v), BuffData(static_cast<Status>(1u << (v - 501)), false));
  }
  const struct {
    eBuffType type;
    Status status;
  } immunities[] = {
      {eBuffType::StunInvalid, Status::Stun},           {eBuffType::PetrifactionInvalid, Status::Petrifaction},
      {eBuffType::SpiderNetInvalid, Status::SpiderNet}, {eBuffType::PoisonInvalid, Status::Poison},
      {eBuffType::BlowOffInvalid, Status::BlowOff},     {eBuffType::KnockBackInvalid, Status::KnockBack},
      {eBuffType::TentacleInvalid, Status::Tentacle},   {eBuffType::BurnInvalid, Status::Burn},
      {eBuffType::ScratchInvalid, Status::Scratch},     {eBuffType::FrozenInvalid, Status::Frozen},
      {eBuffType::DarknessInvalid, Status::Darkness},
  };
  // These rows name the same statuses as the loop above, so the true flag is what sets an immunity
  // apart. Blow-off has a row here although it has none there.
  for (const auto& i : immunities) m.emplace(i.type, BuffData(i.status, true));
  return m;
}

}  // namespace

// Built on the first call, with the language making concurrent first callers wait; after that the
// map is only read.
const std::unordered_map<eBuffType, BuffData>& cBuffTypeExpand::BuffDataCache() {
  // Constant rows that buffs point at: never rebuilt, so no buff outlives its row.
  static const Map* cache = new Map(Build());
  return *cache;
}

// Returns null for a number without a row. Otherwise the pointer stays valid for the rest of the
// process, and the caller must not delete it.
const BuffData* cBuffTypeExpand::GetBuffData(eBuffType type) {
  const Map& cache = BuffDataCache();
  const auto it = cache.find(type);
  return it != cache.end() ? &it->second : nullptr;
}

std::shared_ptr<BuffBase> cBuffTypeExpand::CreateBuff(eBuffType type, const BuffParamData::Params& params, int terminal,
                                                      BattleObject* owner, CharacterStatus::Type statusType) {
  // Placed with every spawn's own talents and every hit stop, dropped as they end: their blocks
  // are kept for the next.
  if (static_cast<int>(type) < static_cast<int>(eBuffType::Paralyze)) {
    // The cast gives null for a null owner and for a battle object that is no character, so such a
    // buff is laid without an owner.
    return engine::MakeSpareShared<BuffParam>(type, params, terminal, dynamic_cast<Character*>(owner), statusType);
  }
  // A status buff takes just its type and terminal; params, owner and statusType are ignored on
  // this path.
  return engine::MakeSpareShared<BuffCharacterStatus>(type, terminal);
}
