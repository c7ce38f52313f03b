/*
 * Maps talent triggers to activation timings and applies the effects to the deploy points, the
 * standby lists or the caller's option. Immediate effects go straight to the SortieCostManager and
 * PlayerManager singletons. Lasting ones register a record there and leave a deactivate action
 * that takes the same record out again. Others add a value to the TalentOption and do nothing when
 * it is null. Order matters for a lost unit: the shortening is added at BeforeLost, so that the
 * re-sortie at Lost can read the folded result.
 */
#include "battle/talents/actions/cost/TalentActionCostFamily.h"

#include <cstdint>
#include <memory>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/objects/FlyTextRecord.h"
#include "battle/units/players/PlayerManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/messages/cMessageExpand.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;
using VT = TalentOption::ValueType;

// Points and recovery.

AT TalentActionAddCost::GetActivateTiming(TT triggerTiming) const {
  // Possession activates at once here; other triggers keep the base mapping, under which Passive
  // also comes out as Instant.
  if (triggerTiming == TT::Possession) return AT::Instant;
  return TalentAction::GetActivateTiming(triggerTiming);
}

void TalentActionAddCost::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)option;
  // The points are added before the target is looked up, so a talent without a target still pays
  // out; the fly text and the particles need one.
  SortieCostManager::Instance()->PlusPoint(GetParam(0));
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (target == nullptr) return;
  target->AddFlyText(std::make_shared<FlyText::DataNormal>(
      FlyText::eType::Default, FlyText::eAnimType::Down, FlyText::eGiveType::Add, FlyText::eBuffType::Normal,
      cMessageExpand::GetMessage(eMessage::FLY_TEXT_COST_PLUS, {GetParam(0)}).message()));
  // The second parameter is optional and names the particle effect, so it is read only when
  // present.
  if (!IsParamLengthOver(1)) return;
  if (const auto particles = ParticleResourceLoader::Instance()) particles->Generate(GetParam(1), target);
}

void TalentActionCostChange::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  auto record = std::make_shared<SortieCostManager::CostChangeData>();
  record->point = GetParam(0);
  // The condition travels with the record to pick the affected units; the class therefore answers
  // false to IsConditionCheck.
  record->invokingCondition = m_activateCondition;
  SortieCostManager::Instance()->AddCostChangeData(record);
  // The lambda holds the record itself, so removal hits this talent's entry and not an equal one.
  // A cost of 10 under two records of 3 reads 16, then 13, then 10 as they end.
  SetDeactivateAction([record] { SortieCostManager::Instance()->RemoveCostChangeData(record); });
}

void TalentActionCostRecoverySpeedChange::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  auto record = std::make_shared<SortieCostManager::CostRecoverySpeedChangeData>();
  record->point = GetParam(0);
  record->penaltyPoint = GetParam(1);
  SortieCostManager::Instance()->AddCostRecoverySpeedChangeData(record);
  // Capturing the shared pointer by value keeps the record alive until the talent is deactivated.
  SetDeactivateAction([record] { SortieCostManager::Instance()->RemoveCostRecoverySpeedChangeData(record); });
}

void TalentActionCostNaturalRecoverySwitch::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  // The parameter says whether recovery runs, the manager's flag whether it is disabled, hence the
  // inversion: 0 or an absent parameter sets true, 1 or 5 sets false.
  SortieCostManager::Instance()->IsDisablePointCounter(GetParam(0) == 0);
}

// Values the caller folds.

AT TalentActionOrganizeBase::GetActivateTiming(TT triggerTiming) const {
  return triggerTiming == TT::Organize ? AT::Instant : AT::None;
}

void TalentActionChangeSummonCost::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  if (option != nullptr) option->AddList(VT::SummonCost, GetParam(0));
}

void TalentActionSortieExemption::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  // The 0 is a real entry in the list and not the same as adding nothing.
  if (option != nullptr) option->AddList(VT::SortieCount, 0);
}

AT TalentActionChangeEvacuateRate::GetActivateTiming(TT triggerTiming) const {
  return triggerTiming == TT::Passive ? AT::EvacuateCostUp : AT::None;
}

void TalentActionChangeEvacuateRate::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  if (option != nullptr) option->AddList(VT::EvacuateCost, GetParam(0));
}

AT TalentActionTreatedEvacuate::GetActivateTiming(TT triggerTiming) const {
  // The class reports Dead for both manual and passive talents, so either kind activates at once
  // on a death.
  return triggerTiming == TT::Dead ? AT::Instant : AT::None;
}

void TalentActionTreatedEvacuate::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  if (option != nullptr) option->AddList(VT::TreatedEvacuate, 1);
}

// Loss and re-sortie.

int TalentActionReSortie::ReSortieWait(int wait, int shortening) {
  // Anything below 1 means no shortening, which covers a folded 0 as well as the invalid result
  // used when there is no option.
  if (shortening < 1) return wait;
  // Multiplying before dividing keeps the precision, and 64 bits keep the product from
  // overflowing. A wait of 600 shortened by 25 gives 75 * 600 / 100 = 450; fractions are cut off.
  return static_cast<int>((100 - static_cast<int64_t>(shortening)) * wait / 100);
}

AT TalentActionReSortie::GetActivateTiming(TT triggerTiming) const {
  return triggerTiming == TT::Lost ? AT::Lost : AT::None;
}

void TalentActionReSortie::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  BattleObject* target = GetTargetBattleObject(owner, guest);
  if (target == nullptr || target->IsToken() || target->IsComeback()) return;
  const auto data = std::dynamic_pointer_cast<PlayerData>(target->Data);
  // The cast gives null for an object without player data, which has no standby entry to relocate.
  if (data == nullptr) return;
  const int shortening = option != nullptr ? option->GetResult(VT::TimeShortening) : TalentOption::InvalidResultValue;
  PlayerManager::Instance()->RelocateStandbyPlayer(data, ReSortieWait(GetParam(0), shortening));
}

AT TalentActionReSortieTimeShortening::GetActivateTiming(TT triggerTiming) const {
  return triggerTiming == TT::Lost ? AT::BeforeLost : AT::None;
}

void TalentActionReSortieTimeShortening::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest;
  if (option != nullptr) option->AddList(VT::TimeShortening, GetParam(0));
}

AT TalentActionDestroyGetCost::GetActivateTiming(TT triggerTiming) const {
  // Passive shares the timing of the three attack triggers instead of its base mapping. Summon and
  // Block still use the base and give Instant and None.
  switch (triggerTiming) {
    case TT::Passive:
    case TT::Attack:
    case TT::BackAttack:
    case TT::Critical: return AT::DestroyForAttacker;
    default: return TalentAction::GetActivateTiming(triggerTiming);
  }
}

void TalentActionDestroyGetCost::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
}

// Standby list.

void TalentActionAddStandbyPlayer::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  const auto data = GameDataBuilders::CreatePlayerDataFromTalent(GetParam(0));
  // An unknown id is logged and ends the action here, so no null entry reaches the standby list.
  if (data == nullptr) {
    engine::Debug::LogError(engine::text::Format("TalentActionAddStandbyPlayer not found. id:{0}", GetParam(0)));
    return;
  }
  PlayerManager::Instance()->AddStandbyPlayer(data);
}

void TalentActionAddBom::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  const auto data = GameDataBuilders::CreateBomData(GetParam(0));
  if (data == nullptr) {
    engine::Debug::LogError(engine::text::Format("TalentActionAddBom not found. id:{0}", GetParam(0)));
    return;
  }
  // A bom joins through the same call as a generated unit.
  PlayerManager::Instance()->AddStandbyPlayer(data);
}

void TalentActionRemoveBom::ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) {
  (void)owner, (void)guest, (void)option;
  PlayerManager::Instance()->RemoveStandbyPlayerBom();
}
