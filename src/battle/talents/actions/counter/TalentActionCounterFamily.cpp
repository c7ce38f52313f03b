/*
 * Applies small changes to an object's counters, hands out talents as buffs and delays some
 * actions to the end of an attack. The three resets clear the count on the object and, when it has
 * unit data, the matching one in its statistics. The private counter is moved through one
 * saturating helper.
 */
#include "battle/talents/actions/counter/TalentActionCounterFamily.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "account/units/CharacterDataBase.h"
#include "battle/units/objects/BattleObject.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;

namespace {

// Gives a borrowed pointer that the unit data still owns, or null when the owner or its data is
// missing; callers then reset the object alone.
CharacterStatistics* StatisticsOf(BattleObject* owner) {
  if (owner == nullptr || owner->Data == nullptr) return nullptr;
  return owner->Data->Statistics().get();
}

}  // namespace

void TalentActionAddTalent::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  TalentList talents = GetGiveTypeTalent(GetParam(0));
  // Without a matching talent the action ends before an empty buff could be attached.
  if (talents.empty()) return;
  // The duration is optional and becomes 0 when left out.
  const int terminal = IsParamLengthOver(1) ? GetParam(1) : 0;
  AddTalentBuff(std::move(talents), owner, guest, terminal);
}

void TalentActionResetExistenceTime::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (owner == nullptr) return;
  owner->ResetExistenceTime();
  if (CharacterStatistics* statistics = StatisticsOf(owner)) statistics->ResetExistenceTime();
}

void TalentActionResetAttackCount::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (owner == nullptr) return;
  owner->ResetAttackCount();
  if (CharacterStatistics* statistics = StatisticsOf(owner)) statistics->ResetAttackCount();
}

void TalentActionResetDestroyCount::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (owner == nullptr) return;
  owner->ResetDestroyCount();
  if (CharacterStatistics* statistics = StatisticsOf(owner)) statistics->ResetDestroyCount();
}

namespace {

// The counter saturates at the int range instead of overflowing.
int AddSaturated(int counter, int64_t amount) {
  // The sum is formed in 64 bits and then clamped, so the largest int plus 1 stays the largest
  // int.
  const int64_t sum = static_cast<int64_t>(counter) + amount;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void TalentActionPlusPrivateGeneralCounter::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (owner == nullptr) return;
  owner->PrivateGeneralCounter = AddSaturated(owner->PrivateGeneralCounter, GetParam(0));
}

AT TalentActionMinusPrivateGeneralCounter::GetActivateTiming(TT triggerTiming) const {
  return triggerTiming == TT::Attack ? AT::AttackEnd : TalentAction::GetActivateTiming(triggerTiming);
}

void TalentActionMinusPrivateGeneralCounter::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)guest, (void)option;
  if (owner == nullptr) return;
  // Widening before the negation matters for the smallest int, whose opposite does not fit an int.
  // The floor comes last: 3 - 5 gives 0, and a counter already at -2 is also lifted to 0.
  owner->PrivateGeneralCounter = std::max(0, AddSaturated(owner->PrivateGeneralCounter, -static_cast<int64_t>(GetParam(0))));
}

void TalentActionExternalParam::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
}

AT TalentActionSortConfigFixed::GetActivateTiming(TT triggerTiming) const {
  // Other triggers keep the buff parent's timing, such as BeforeCalcForBlocker for Block.
  switch (triggerTiming) {
    case TT::Attack:
    case TT::PlayAttack:
    case TT::BackAttack:
    case TT::Critical: return AT::AttackEnd;
    default: return TalentActionAddParamBuff::GetActivateTiming(triggerTiming);
  }
}
