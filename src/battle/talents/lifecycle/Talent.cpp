/*
 * Builds talents from ability rows and decides whether an offered trigger timing takes one up into
 * an executor. An offer passes the cached timing, the given and touch gates, the trigger condition
 * and the limits; only then is the talent data added and its instant action run. The cached timing
 * and activation pointer mirror the talent data, so they are refreshed whenever that data is
 * replaced. A separate path answers from character data alone and can yield a parameter buff
 * without an executor.
 */
#include "battle/talents/lifecycle/Talent.h"

#include "battle/stage/commands/GameCmdExecuter.h"
#include "battle/talents/actions/TalentOption.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/SpareBlocks.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using ValueType = TalentOption::ValueType;

Talent::Talent(cAbilityTalent row, int buffTiming, float maxParamRate)
    : Talent(std::make_shared<const cAbilityTalent>(std::move(row)), buffTiming, maxParamRate) {}

// The trigger condition is made from the row inside m_row, which is declared first and so already
// set. The data comes last because its priority is read from that condition.
Talent::Talent(std::shared_ptr<const cAbilityTalent> row, int buffTiming, float maxParamRate)
    : m_row(std::move(row)),
      m_buffTiming(static_cast<BuffParamData::BuffTiming>(buffTiming)),
      m_maxParamRate(maxParamRate),
      m_triggerCondition(InvokingCondition::Create(&m_row->triggerData)) {
  m_talentData = m_row->CreateTalentData(buffTiming, maxParamRate, m_triggerCondition->GetTalentPriorityFromCondition());
  UpdateOfferTiming();
}

Talent::Talent(cAbilityTalent row, std::shared_ptr<TalentData> talentData)
    : m_row(std::make_shared<const cAbilityTalent>(std::move(row))),
      m_triggerCondition(InvokingCondition::Create(&m_row->triggerData)),
      m_talentData(std::move(talentData)) {
  UpdateOfferTiming();
}

std::shared_ptr<Talent> Talent::Create(int talentType, TriggerTiming timing, std::vector<int> nums) {
  cAbilityTalent row;
  row.talentId = talentType;
  row.timing = static_cast<int>(timing);
  row.range = static_cast<int>(TalentDefine::RangeType::Owner);
  row.AddParam(std::move(nums));
  return std::make_shared<Talent>(std::move(row));
}

// Shares the row but builds new data from it: parameters set through CreateTalentDataAssign, the
// owner, the group links and the counters do not carry over.
std::shared_ptr<Talent> Talent::Clone() const {
  return std::make_shared<Talent>(m_row, static_cast<int>(m_buffTiming), m_maxParamRate);
}

void Talent::CreateTalentDataAssign(const std::vector<cAbilityTalent::Param>* param, TriggerTiming triggerTiming,
                                    eSimultaneousPattern simultaneousPattern, int priority) {
  const int timing = triggerTiming == TriggerTiming::None ? m_row->timing : static_cast<int>(triggerTiming);
  // The new data starts without the owner, group links and statistics given to the old one; a
  // caller that needs them sets them again.
  m_talentData =
      m_row->CreateTalentData(static_cast<int>(m_buffTiming), m_maxParamRate, param, timing, simultaneousPattern, priority);
  // Must follow the replacement at once, since m_activation still points into the old data, which
  // may just have been destroyed.
  UpdateOfferTiming();
  if (m_inOfferPlan) NoteTimingChange();
}

void Talent::UpdateOfferTiming() {
  // The action's timing and its activation condition are set when the data is made and stay.
  m_isValid = IsValid();
  m_offerTiming = m_isValid ? m_talentData->GetTriggerTiming() : TriggerTiming::None;
  m_activation = m_isValid ? m_talentData->GetTalentAction()->ActivateCondition().get() : nullptr;
}

Talent::TalentList Talent::CreateTalentListThenSetCheckSameBody(const std::vector<cAbilityTalent>* rows,
                                                                BattleObject* ownerObject,
                                                                std::shared_ptr<const CharacterDataBase> ownerCharacterData,
                                                                float maxParamRate) {
  // The rows are copied once into a shared vector, which the talents then use together.
  if (rows == nullptr) return {};
  return CreateTalentListThenSetCheckSameBody(std::make_shared<const std::vector<cAbilityTalent>>(*rows), ownerObject,
                                              std::move(ownerCharacterData), maxParamRate);
}

Talent::TalentList Talent::CreateTalentListThenSetCheckSameBody(std::shared_ptr<const std::vector<cAbilityTalent>> rows,
                                                                BattleObject* ownerObject,
                                                                std::shared_ptr<const CharacterDataBase> ownerCharacterData,
                                                                float maxParamRate) {
  TalentList talents;
  if (rows == nullptr) return talents;
  talents.reserve(rows->size());
  for (const cAbilityTalent& row : *rows) {
    // The pointer aims at one row but shares ownership of the whole vector, so a single surviving
    // talent keeps all rows alive.
    auto talent = engine::MakeSpareShared<Talent>(std::shared_ptr<const cAbilityTalent>(rows, &row), -1, maxParamRate);
    if (ownerObject != nullptr) {
      talent->SetOwnerData(ownerObject);
    } else {
      // Copied, not moved, because the next row's talent needs it too.
      talent->SetOwnerData(ownerCharacterData);
    }
    talents.push_back(std::move(talent));
  }
  // Rows without an action stay in this list, unlike in cAbilityData::GetTalent, so a talent's
  // index equals its row's index.
  SetSameTalents(talents);
  return talents;
}

void Talent::SetSameTalents(const TalentList& talents) {
  for (const auto& talent : talents) {
    // Each talent's data receives the whole list, its own talent included.
    if (talent != nullptr && talent->m_talentData != nullptr) talent->m_talentData->SetSameTalents(talents);
  }
}

void Talent::SetOwnerData(BattleObject* ownerObject) {
  m_triggerCondition->SetOwnerData(ownerObject);
  if (m_talentData != nullptr) m_talentData->SetOwnerData(ownerObject);
}

void Talent::SetOwnerData(std::shared_ptr<const CharacterDataBase> ownerCharacterData) {
  m_triggerCondition->SetOwnerData(ownerCharacterData);
  // The move comes last, after the trigger condition has been given the same pointer.
  if (m_talentData != nullptr) m_talentData->SetOwnerData(std::move(ownerCharacterData));
}

bool Talent::RegistExeTalentData(TalentExecutor& executor, TriggerTiming timing, BattleObject* owner, BattleObject* guest,
                                 TalentOption* option, bool isGiveAction, bool isGiveEnable) {
  if (!AnswersTiming(timing)) return false;
  InvokingCondition& trigger = *m_triggerCondition;
  // A talent with a given trigger answers only offers made as a gift.
  if (trigger.IsGiven() && !isGiveAction) return false;
  if (timing == TriggerTiming::Touch && !IsInTouchArea(owner, option)) return false;
  // A trigger condition is about the owner unless it asks for the guest.
  BattleObject* subject = trigger.HasGuestCondition() ? guest : owner;
  const bool holds = trigger.Check(subject);
  // An ordinary offer needs only the condition to hold. A gift also needs to be enabled and the
  // trigger to be a given one, so a plain talent offered as a gift falls through to the removal
  // below.
  if (holds && (!isGiveAction || (isGiveEnable && trigger.IsGiven()))) {
    // A limit may be written among the trigger rows or the activation rows; either stops the take-up.
    if (trigger.CheckLimit(*m_talentData) || (m_activation != nullptr && m_activation->CheckLimit(*m_talentData))) {
      // Leaves before the removal below, so data already in the executor stays there when a limit
      // is reached.
      return false;
    }
    // The instant action runs only when Add reports true, and the data ignores the call if its own
    // activate timing is not Instant. The result is true either way.
    if (executor.Add(m_talentData)) m_talentData->Action(ActivateTiming::Instant, owner, guest, option);
    // A touch is a player command: the replay gives it again by the touch area it hit.
    if (timing == TriggerTiming::Touch)
      GameCmdExecuter::Instance()->TouchAwakeTalentRecord(owner, m_triggerCondition->GetTouchAreaMagni());
    return true;
  }
  // A passive talent lasts only while its condition holds, so a failed offer takes it out again;
  // other types stay.
  if (TalentDefine::IsPassiveType(m_offerTiming)) executor.Remove(m_talentData);
  return false;
}

bool Talent::TakesTouch(BattleObject* owner, const TalentOption& option, bool given, bool enabled) {
  if (!AnswersTiming(TriggerTiming::Touch) || !IsInTouchArea(owner, &option)) return false;
  InvokingCondition& trigger = *m_triggerCondition;
  if (trigger.IsGiven() && !given) return false;
  // The same gift rule as in RegistExeTalentData; the two must change together, or this answer no
  // longer matches the real take-up.
  if (given && !(enabled && trigger.IsGiven())) return false;
  // A touch has no guest.
  if (!trigger.Check(trigger.HasGuestCondition() ? nullptr : owner)) return false;
  return !trigger.CheckLimit(*m_talentData) && (m_activation == nullptr || !m_activation->CheckLimit(*m_talentData));
}

bool Talent::IsInTouchArea(BattleObject* owner, const TalentOption* option) const {
  if (option == nullptr || owner == nullptr) return false;
  const int magni = m_triggerCondition->GetTouchAreaMagni();
  // A forced touch carries an area size instead of a point, so it hits each talent whose area is
  // exactly that size and needs no bone test.
  if (option->ContainsData(ValueType::ForceExeTouchAreaMagni)) {
    return option->GetData(ValueType::ForceExeTouchAreaMagni) == magni;
  }
  // Positions and area size are stored in hundredths: a TouchPos_X of 250 becomes 2.5, and an area
  // of 150 is tested at 1.5.
  const engine::Vector3 point{static_cast<float>(option->GetData(ValueType::TouchPos_X)) / 100.f,
                              static_cast<float>(option->GetData(ValueType::TouchPos_Y)) / 100.f, 0.f};
  return owner->HitTestBone(point, "Body", static_cast<float>(magni) / 100.f);
}

void Talent::UnloadExeTalent(TalentExecutor& executor) { executor.Remove(m_talentData); }

bool Talent::IsPlainTakeUp() const {
  // Activation rows other than limits do not matter here, because the take-up asks the activation
  // condition only for its limits.
  return m_triggerCondition->Rows().empty() && (m_activation == nullptr || !m_activation->HasLimit());
}

bool Talent::IsValid() const { return m_talentData != nullptr && m_talentData->HasAction(); }

int Talent::TalentType() const { return m_talentData != nullptr ? m_talentData->TalentType() : 0; }

void Talent::Deactivate() {
  if (m_talentData != nullptr) m_talentData->Deactivate();
}

bool Talent::CheckActivateCondition(BattleObject* owner, BattleObject* guest) const {
  return m_talentData != nullptr && m_talentData->CheckActivateCondition(owner, guest);
}

void Talent::SetTempMode(bool set) {
  // Both sides must switch together: the trigger condition is checked here, while the data stops
  // counting activations in temp mode.
  m_triggerCondition->SetTempMode(set);
  if (m_talentData != nullptr) m_talentData->SetTempMode(set);
}

int Talent::GetParam(int index) const { return m_talentData != nullptr ? m_talentData->GetParam(index) : 0; }

void Talent::SetStatistics(std::shared_ptr<TalentStatistics> statistics) {
  if (m_talentData != nullptr) m_talentData->SetStatistics(std::move(statistics));
}

bool Talent::IsSpecificTimingTalent(TriggerTiming timing, TalentDefine::RangeType rangeType,
                                    const CharacterDataBase* ownerData, const CharacterDataBase* guestData) const {
  // Compared with the row itself, not the cached offer timing, so a timing replaced through
  // CreateTalentDataAssign has no effect here.
  if (static_cast<int>(timing) != m_row->timing || static_cast<int>(rangeType) != m_row->range) {
    return false;
  }
  if (!m_triggerCondition->Check(ownerData)) return false;
  // Made anew from the row on each call, so this check does not depend on the data having an
  // action.
  auto active = InvokingCondition::Create(&m_row->activeData);
  return active->Check(guestData);
}

std::optional<Talent::BuffParam> Talent::CreateBuffParam(TriggerTiming timing, TalentDefine::RangeType rangeType,
                                                         const CharacterDataBase* ownerData,
                                                         const CharacterDataBase* guestData) const {
  if (m_row->talentId > TalentDefine::kParamBuffTypeLast ||
      !IsSpecificTimingTalent(timing, rangeType, ownerData, guestData)) {
    return std::nullopt;
  }
  BuffParam buff;
  buff.buffType = m_row->talentId;
  buff.params.Timing = BuffParamData::BuffTiming::Normal;
  // Taken from the talent data rather than the row, so assigned parameters count; it is 0 when
  // there is no action.
  buff.params.Param = GetParam(0);
  buff.params.ReferenceType = BuffParamData::ReferenceType::None;
  buff.params.ReferenceParam = 0;
  buff.params.EffectId = 0;
  buff.params.FlyText = 1;
  return buff;
}
