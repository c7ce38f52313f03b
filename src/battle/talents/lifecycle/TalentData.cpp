/*
 * Wraps a talent action with the gate that decides when it may run and the counters of how often
 * it did. Action checks the activate timing and the back-attack rules, executes, then counts and
 * folds the activation into a record for the whole battle. Data whose type names no action is
 * still constructed, but its methods answer with defaults or do nothing. The battle record has to
 * be cleared at the start of a battle, or the sums of the previous one carry on.
 */
#include "battle/talents/lifecycle/TalentData.h"

#include <string>

#include "account/units/talents/TalentStatistics.h"
#include "battle/core/math/BattleStateMix.h"
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/Debug.h"
#include "foundation/core/StateWorld.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

TalentData::TalentData(int type, cAbilityTalent::ParamSets param, std::shared_ptr<InvokingCondition> invokingCondition,
                       TriggerTiming timing, BuffParamData::BuffTiming buffTiming, TalentDefine::RangeType rangeType,
                       eSimultaneousPattern simultaneousPattern, float paramRate, int priority)
    : TalentData(TalentDefine::GetTalentAction(type), type, std::move(param), std::move(invokingCondition), timing,
                 buffTiming, rangeType, simultaneousPattern, paramRate, priority) {}

TalentData::TalentData(std::shared_ptr<TalentAction> action, int type, cAbilityTalent::ParamSets param,
                       std::shared_ptr<InvokingCondition> invokingCondition, TriggerTiming timing,
                       BuffParamData::BuffTiming buffTiming, TalentDefine::RangeType rangeType,
                       eSimultaneousPattern simultaneousPattern, float paramRate, int priority)
    : m_talentAction(std::move(action)) {
  // The object stays usable without an action; Talent::IsValid then reports false and offers are
  // turned away.
  if (m_talentAction == nullptr) {
    engine::Debug::LogError("talent type " + std::to_string(type) + " names no talent action; the talent row is rejected");
    return;
  }
  m_talentAction->Setup(type, std::move(param), std::move(invokingCondition), timing, buffTiming, rangeType,
                        simultaneousPattern, paramRate, priority);
}

TriggerTiming TalentData::GetTriggerTiming() const {
  return m_talentAction != nullptr ? m_talentAction->TriggerTiming() : TriggerTiming::None;
}

// Attached statistics win over the own counter. If they already stood at 3 when attached to new
// data, one activation makes this 4 while ActivateCount is 1.
int TalentData::TotalActivateCount() const { return m_statistics != nullptr ? m_statistics->ActivateCount : ActivateCount; }

bool TalentData::IsAddParamBuff() const {
  // The cast of a null action gives null, so rejected data answers false.
  return dynamic_cast<const TalentActionAddParamBuff*>(m_talentAction.get()) != nullptr;
}

bool TalentData::Action(ActivateTiming activateTiming, BattleObject* owner, BattleObject* guest, TalentOption* option) {
  if (m_talentAction == nullptr || activateTiming != m_talentAction->ActivateTiming()) return false;
  const bool backAttack = m_talentAction->TriggerTiming() == TriggerTiming::BackAttack;
  if (backAttack) {
    // A back attack on the owner itself runs once and is then refused while the flag is set.
    if (m_talentAction->IsRangeSelf() && IsActiveForBackAttack) return false;
    if (!BattleObject::IsBackAttackTarget(owner, guest)) return false;
  }
  // A failed execution changes neither the counters nor the back-attack flag.
  if (!m_talentAction->Execute(owner, guest, option, this)) return false;
  // Temp mode still executes the action but leaves no trace in the counters or the battle record.
  if (!m_talentAction->IsTempMode()) {
    ++ActivateCount;
    if (m_statistics != nullptr) m_statistics->IncrementActivateCount();
    // Comes after both increments, because the record takes in the counters as they stand after
    // the activation.
    NoteActivation(owner);
  }
  if (backAttack && m_talentAction->IsRangeSelf()) IsActiveForBackAttack = true;
  return true;
}

namespace {

TalentData::Activations& TalentActivationsOfWorld() { return WorldStatic<TalentData::Activations>(); }

}  // namespace

const TalentData::Activations& TalentData::CountedActivations() { return TalentActivationsOfWorld(); }

void TalentData::ClearCountedActivations() { TalentActivationsOfWorld() = Activations{}; }

void TalentData::NoteActivation(const BattleObject* owner) const {
  // Each activation's own well-spread term, summed: the order of one tick's activations does not
  // matter, any other activation does.
  Activations& activations = TalentActivationsOfWorld();
  ++activations.count;
  // For type 12, own count 1, total 4 and owner index 2, the term mixes the words (12, 1) and (4,
  // 2). A missing owner counts as -1. The unsigned sum may wrap around without harm, as it is only
  // a fingerprint.
  activations.sum +=
      BattleStateMix::Pair(BattleStateMix::Word(TalentType(), ActivateCount),
                           BattleStateMix::Word(TotalActivateCount(), owner != nullptr ? owner->AppIndex : -1));
}

bool TalentData::CheckActivateCondition(BattleObject* owner, BattleObject* guest) const {
  return m_talentAction != nullptr && m_talentAction->CheckActivateCondition(owner, guest);
}

void TalentData::SetTempMode(bool set) {
  if (m_talentAction != nullptr) m_talentAction->SetTempMode(set);
}

void TalentData::SetSameTalents(const TalentAction::TalentList& talents) {
  if (m_talentAction != nullptr) m_talentAction->SetSameTalents(talents);
}

void TalentData::SetOwnerData(BattleObject* ownerObject) {
  if (m_talentAction != nullptr) m_talentAction->SetOwnerData(ownerObject);
}

void TalentData::SetOwnerData(std::shared_ptr<const CharacterDataBase> ownerCharacterData) {
  if (m_talentAction != nullptr) m_talentAction->SetOwnerData(std::move(ownerCharacterData));
}

void TalentData::Deactivate() {
  // Only the action is told; this method itself resets neither the counters nor the back-attack
  // flag.
  if (m_talentAction != nullptr) m_talentAction->Deactivate();
}
