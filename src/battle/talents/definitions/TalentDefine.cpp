/*
 * Translates the plain ids found in talent data into what the talent engine works with: a trigger
 * timing into an activate timing, a range type into its range, target and condition kind, and a
 * type id into a new action object. Apart from creating actions, the functions are pure lookups,
 * so they can be called in any order. An unlisted timing or range type gives a None value, and a
 * type id above the named actions gives a null pointer, which callers must be ready for.
 */
#include "battle/talents/definitions/TalentDefine.h"

#include <array>

#include "battle/talents/actions/TalentActionsNotBuilt.h"
#include "battle/talents/actions/attack/TalentActionDirectFamily.h"
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"
#include "battle/talents/actions/cost/TalentActionCostFamily.h"
#include "battle/talents/actions/counter/TalentActionCounterFamily.h"
#include "battle/talents/actions/entry/TalentActionEntryFamily.h"
#include "battle/talents/actions/flow/TalentActionFlowFamily.h"
#include "battle/talents/actions/hits/TalentActionHitFamily.h"
#include "battle/talents/actions/mapview/TalentActionMapViewFamily.h"
#include "battle/talents/actions/motion/TalentActionMotionFamily.h"
#include "battle/talents/actions/pattern/TalentActionPatternFamily.h"
#include "battle/talents/actions/rewards/TalentActionRewardFamily.h"
#include "battle/talents/actions/skillmode/TalentActionSkillModeFamily.h"
#include "battle/talents/actions/summon/TalentActionSummonFamily.h"
#include "battle/talents/actions/talk/TalentActionTalkFamily.h"
#include "engine/core/SpareBlocks.h"
#include "masterdata/talents/eBuffType.h"

namespace TalentDefine {

namespace {

// Short names keep the table at ten timings a line, so the third line starts at timing 21. The
// array size is fixed: an entry too many does not compile, but a missing one silently leaves the
// last timing at None, since None is zero.
constexpr ActivateTiming N = ActivateTiming::None;
constexpr ActivateTiming I = ActivateTiming::Instant;
// Indexed by trigger timing - 1, for trigger timings 1..36.
constexpr std::array<ActivateTiming, 36> kBaseActivateTiming = {
    I, N, N, N, I, N, N, N, N, N,  // Passive .. EntryPoint
    I, I, I, I, I, I, I, I, I, N,  // Result .. SummonMatchAtter
    I, I, N, I, I, N, I, N, N, I,  // EvacuateSlaveNoDestroy .. FirstLaunchAttack
    I, I, I, I, I, I,              // LaunchAttack .. Revival
};

// Converts to the base pointer here, so that the generated cases below can return any action class
// that derives from TalentAction.
template <class T>
std::shared_ptr<TalentAction> Make() {
  return engine::MakeSpareShared<T>();
}

}  // namespace

ActivateTiming GetBaseActivateTiming(TriggerTiming triggerTiming) {
  const int index = static_cast<int>(triggerTiming) - 1;
  // The check is made on the signed index, before the cast to size_t. Timing 0 gives -1 and timing
  // 37 gives 36, and both return None; timing 36 gives 35, the last entry.
  if (index < 0 || index >= static_cast<int>(kBaseActivateTiming.size())) return ActivateTiming::None;
  return kBaseActivateTiming[static_cast<size_t>(index)];
}

// InRange and SpecialRange give the same three values, so code that must tell them apart has to
// keep the range type itself.
RangeTypeData GetRangeTypeData(RangeType rangeType) {
  using K = eTalentCondType;
  switch (rangeType) {
    case RangeType::Owner: return {Range::Single, Target::Owner, K::None};
    case RangeType::FriendInRange: return {Range::Multi, Target::Owner, K::IsPlayerUnit};
    case RangeType::FriendAll: return {Range::All, Target::Owner, K::IsPlayerUnit};
    case RangeType::Guest: return {Range::Single, Target::Guest, K::None};
    case RangeType::EnemyInRange: return {Range::Multi, Target::Owner, K::IsEnemyUnit};
    case RangeType::EnemyAll: return {Range::All, Target::Owner, K::IsEnemyUnit};
    case RangeType::OwnerToken: return {Range::All, Target::Owner, K::IsOwnerToken};
    case RangeType::TokenInRange: return {Range::Multi, Target::Owner, K::IsToken};
    case RangeType::TokenAll: return {Range::All, Target::Owner, K::IsToken};
    case RangeType::All: return {Range::All, Target::Owner, K::None};
    case RangeType::InRange: return {Range::Multi, Target::Owner, K::None};
    case RangeType::BossInRange: return {Range::Multi, Target::Owner, K::IsBoss};
    case RangeType::SpecialRange: return {Range::Multi, Target::Owner, K::None};
    default: return {Range::Single, Target::None, K::None};  // None, Facility, FacilityAll, SamePoint, Max
  }
}

std::shared_ptr<TalentAction> GetTalentAction(int type) {
  if (type >= kNamedActionFirst && type <= kNamedActionLast) {
    switch (type) {
#define PAV_TALENT_FACTORY_CASE(id, name, cls) \
  case id: return Make<cls>();
      // Expands to one case per listed id, so a duplicate id in the list fails to compile. An id
      // inside the named range but absent from the list ends in the null default.
      PAV_TALENT_NAMED_ACTIONS(PAV_TALENT_FACTORY_CASE)
#undef PAV_TALENT_FACTORY_CASE
      default: return nullptr;
    }
  }
  if (type <= kParamBuffTypeLast) {
    // The sort-configuration buff type fixes the attack-target order.
    if (type == static_cast<int>(eBuffType::SortConfigFixed)) return Make<TalentActionSortConfigFixed>();
    return Make<TalentActionAddParamBuff>();
  }
  // Ids 501 to 1000 arrive here. Those in the status list get their own class, and the rest share
  // the general status buff action.
  if (type <= kStatusBuffTypeLast) {
    switch (type) {
#define PAV_TALENT_STATUS_CASE(id, cls) \
  case id: return Make<cls>();
      PAV_TALENT_STATUS_ACTIONS(PAV_TALENT_STATUS_CASE)
#undef PAV_TALENT_STATUS_CASE
      default: return Make<TalentActionAddStatusBuff>();
    }
  }
  return nullptr;
}

bool IsPassiveType(TriggerTiming triggerTiming) {
  return triggerTiming == TriggerTiming::Passive || triggerTiming == TriggerTiming::PointLanding ||
         triggerTiming == TriggerTiming::EarlyPassive;
}

// The target alone cannot answer this: FriendAll and EnemyAll also carry Target::Owner in
// GetRangeTypeData, yet reach other objects.
bool IsRangeSelf(RangeType rangeType) { return rangeType == RangeType::Owner; }

// Hands back one of the two given pointers unchanged, so the result is null when that pointer is
// null or the target is None.
BattleObject* GetTargetCharacter(Target target, BattleObject* owner, BattleObject* guest) {
  switch (target) {
    case Target::Owner: return owner;
    case Target::Guest: return guest;
    default: return nullptr;
  }
}

}  // namespace TalentDefine
