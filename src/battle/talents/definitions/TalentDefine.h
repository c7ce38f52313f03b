#pragma once

#include <cstdint>
#include <memory>

#include "battle/talents/conditions/eTalentCondType.h"
#include "battle/talents/definitions/TalentNamedActions.h"
#include "masterdata/talents/TalentTimingAndRange.h"

class BattleObject;
class TalentAction;

// The vocabulary of the talent engine beyond the rows' trigger timings and range types: where in
// the tick taken-up talents run (activate timings), whom an action reaches, the type ids and the
// factory from a type id to its action.
namespace TalentDefine {

enum class ActivateTiming : int {
  None = 0,
  Manual = 1,
  Instant = 2,
  AttackMotionStart = 3,
  AttackStart = 4,
  LandingMissileForAttacker = 5,
  LandingMissileForBlocker = 6,
  PreCalcForAttacker = 7,
  PreCalcForBlocker = 8,
  BeforeCalcForAttacker = 9,
  BeforeCalcForBlocker = 10,
  BeforeDamageForAttacker = 11,
  BeforeDamageForBlocker = 12,
  DamageSharingJudgement = 13,
  DeadlyForBlocker = 14,
  AfterDamageForAttacker = 15,
  AfterDamageForBlocker = 16,
  DestroyForAttacker = 17,
  DestroyForBlocker = 18,
  AttackEnd = 19,
  MatchAtter = 20,
  EvacuateCostUp = 21,
  Passive = 22,
  CheckWeather = 23,
  BeforeLost = 24,
  Lost = 25,
  Max = 26,
};

enum class Range : int { Single = 0, Multi = 1, All = 2 };
enum class Target : int { None = 0, Owner = 1, Guest = 2 };
enum class ExtraResourceType : int { None = 0, AllAttrSummonPoint = 1, Max = 2 };

// Type ids: 1..500 parameter buffs and 501..1000 status buffs (the id is the buff type), then the
// named actions.
enum class Type : int {
  None = 0,
  BuffTypeSeparateNum = 1000,
#define PAV_TALENT_TYPE_VALUE(id, name, cls) name = id,
  PAV_TALENT_NAMED_ACTIONS(PAV_TALENT_TYPE_VALUE)
#undef PAV_TALENT_TYPE_VALUE
      Max = 1130,
};

inline constexpr int kParamBuffTypeLast = 500;
inline constexpr int kStatusBuffTypeLast = 1000;
inline constexpr int kNamedActionFirst = 1001;
inline constexpr int kNamedActionLast = 1129;

// What a range type fixes at set-up: range, target and the condition row it adds (kind None: no row).
struct RangeTypeData {
  Range range = Range::Single;
  Target target = Target::None;
  eTalentCondType condition = eTalentCondType::None;
};
RangeTypeData GetRangeTypeData(RangeType rangeType);

// A new, not yet set-up action for the type id, or none for an id that names no action. Shared
// from the start, so that the action and its count take one block (one made per talent per spawn).
std::shared_ptr<TalentAction> GetTalentAction(int type);
// The activate timing the base action derives from a trigger timing.
ActivateTiming GetBaseActivateTiming(TriggerTiming triggerTiming);
// Passive-type triggers are offered every tick and taken down again when their condition fails.
bool IsPassiveType(TriggerTiming triggerTiming);
// One bit per trigger timing, for sets of the timings talents answer: a timing past the bits has
// none and is always taken as answered.
inline uint64_t TriggerBit(TriggerTiming timing) {
  const auto bit = static_cast<unsigned>(timing);
  return bit < 64 ? uint64_t{1} << bit : 0;
}
inline bool AnswersTrigger(uint64_t triggerBits, TriggerTiming timing) {
  const auto bit = static_cast<unsigned>(timing);
  return bit >= 64 || (triggerBits >> bit & 1u) != 0;
}
bool IsRangeSelf(RangeType rangeType);
BattleObject* GetTargetCharacter(Target target, BattleObject* owner, BattleObject* guest);

}  // namespace TalentDefine
