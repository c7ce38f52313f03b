/*
 * Builds a skill from its data row and level, then runs it through charge, use and recharge. Init
 * works out the times and both talent sets from the level; Setup binds them to an owner and
 * refills the waits. From then on ActUpdate counts the waits or the running duration down by the
 * tick delta, Activate picks the normal or the over-charge set, and Stop unloads that set from the
 * owner. While the skill is in use, offers of a trigger timing go through LoadActiveExeTalent,
 * which remembers a settled walk to avoid repeating it. Gauges, description texts and extra
 * indexes are read from the same state.
 */
#include "battle/talents/skills/Skill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "account/battle/PlayerData.h"
#include "account/units/GameDataFactory.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/talents/lifecycle/ListLease.h"
#include "battle/talents/lifecycle/Talent.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/utils/TalentCommandConverter.h"
#include "battle/units/characters/Character.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/core/Global.h"
#include "masterdata/talents/SkillDataBase.h"

using TalentDefine::TriggerTiming;

namespace {

constexpr int kSkillRandomType = 1124;

// A float tick count truncated toward zero, kept inside the int range.
int TruncateToInt(float value) {
  // fmin and fmax return the other operand for a NaN, so without this test the clamp would turn
  // NaN into 2147483520.
  if (std::isnan(value)) return 0;
  // 2147483520 is the largest float below 2^31; the int maximum itself would round up to 2^31 as a
  // float, and casting that to int is undefined.
  return static_cast<int>(std::fmax(std::fmin(value, 2147483520.f), -2147483648.f));
}

// Skill-set rows: the skill or over-charge conditions pick the timing the skill raises.
TriggerTiming SkillRowTiming(const cAbilityTalent& row, TriggerTiming current) {
  // The first match wins, so the order of the tests matters: a condition that is both an attack
  // start and a finish gives PlayAttack.
  const auto condition = InvokingCondition::Create(&row.triggerData);
  if (condition->IsSkillAttackStart() || condition->IsOverChargeSkillAttackStart()) return TriggerTiming::PlayAttack;
  if (condition->IsSkillAttack() || condition->IsOverChargeSkillAttack()) return TriggerTiming::Attack;
  if (condition->IsSkillFinish()) return TriggerTiming::SkillFinish;
  if (condition->IsSkillAttackFirstLaunch() || condition->IsOverChargeSkillAttackFirstLaunch()) {
    return TriggerTiming::FirstLaunchAttack;
  }
  if (condition->IsSkillAttackLaunch() || condition->IsOverChargeSkillAttackLaunch()) return TriggerTiming::LaunchAttack;
  // Stands before the over-charge finish test, so a condition that is not given becomes Manual
  // whatever that test would say. Conditions matched by no test keep the row's own timing.
  if (!condition->IsGiven()) return TriggerTiming::Manual;
  if (condition->IsOverChargeSkillFinish()) return TriggerTiming::OverChargeSkillFinish;
  return current;
}

}  // namespace

// Leaves the times at zero and the talent sets empty until an Init runs. A virtual call from here
// would not reach a subclass's override, so the subclass must call its own.
Skill::Skill(const cSkillData& data, const PlayerData* player, NoInit) : m_data(data), m_ownerPlayerData(player) {}

// The delegated constructor runs first, so m_ownerPlayerData is already set when OwnerSkillLevel
// reads it.
Skill::Skill(const cSkillData& data, const PlayerData* player) : Skill(data, player, NoInit{}) {
  Skill::Init(data, OwnerSkillLevel());
}

int Skill::OwnerSkillLevel() const { return m_ownerPlayerData != nullptr ? m_ownerPlayerData->SkillLevel() : 0; }

int Skill::Lerp(int min, int max) const {
  return TruncateToInt((1.f - m_paramRate) * static_cast<float>(min) + m_paramRate * static_cast<float>(max));
}

// EmulateSkill passes m_data itself, so data may be the member: m_data must not be altered before
// the last read of data. The talents built here are given their owner by Setup.
void Skill::Init(const cSkillData& data, int skillLevel) {
  m_data = data;
  const auto& db = *SkillDataBase::Instance();
  const cSkillData* overCharge = db.GetSkillData(data.overChargeSkillId);
  SetOverChargeSkillData(overCharge != nullptr ? std::optional<cSkillData>(*overCharge) : std::nullopt);

  // The rate is 0 at level 1 and 1 at the maximum: level 4 of 10 gives 3 / 9, about 0.33. A recipe
  // with a single level takes the max end, which also keeps the division below from a zero
  // divisor.
  const int maxLevel = db.GetMaxLevel(data.recipeId);
  if (maxLevel <= 1) {
    m_paramRate = 1.f;
  } else if (skillLevel < 1) {
    m_paramRate = 0.f;
  } else {
    // Levels past the maximum stay at the maximum: an open rate would give times beyond the
    // row's range, and negative ones for falling rows.
    m_paramRate = std::clamp(static_cast<float>(skillLevel - 1) / static_cast<float>(maxLevel - 1), 0.f, 1.f);
  }
  // The times go through Lerp, which reads m_paramRate, so the rate must be settled before this
  // point.
  m_coolTime = CalcSkillCoolTime(data);
  m_durationTime = CalcSkillDurationTime(data);
  m_overChargeCoolTime = m_overChargeSkillData ? CalcSkillCoolTime(*m_overChargeSkillData) : 0;
  m_overChargeDurationTime = m_overChargeSkillData ? CalcSkillDurationTime(*m_overChargeSkillData) : 0;
  // A full wait means an empty charge. CoolTimeFrame prefers an overwritten cool time to the one
  // just calculated.
  m_waitCountTime = static_cast<float>(CoolTimeFrame());
  m_overChargeWaitTime = static_cast<float>(m_overChargeCoolTime);

  // Without normal talents the over-charge row's talents are not built either, though its times
  // and its flag stay set.
  if (data.talent().empty()) {
    SetTalents({}, {});
    return;
  }
  // Two statements, so the skill set is made before the over-charge set on every compiler.
  TalentList talents = BuildTalents(data.talent(), &SkillRowTiming, m_paramRate, TriggerTiming::SkillStart);
  // Over-charge talents use the rate worked out from the normal row's recipe, not one of their
  // own.
  TalentList overChargeTalents = m_overChargeSkillData ? BuildTalents(m_overChargeSkillData->talent(), &SkillRowTiming,
                                                                      m_paramRate, TriggerTiming::OverChargeSkillStart)
                                                       : TalentList{};
  SetTalents(std::move(talents), std::move(overChargeTalents));
  AttachStatistics(m_talents, static_cast<int>(eAbilitySlotType::Skill), data.id);
}

void Skill::SetTalents(TalentList talents, TalentList overChargeTalents) {
  m_talents = std::move(talents);
  m_overChargeTalents = std::move(overChargeTalents);
  m_offerMemo = {};
}

Skill::TalentList Skill::BuildTalents(const std::vector<cAbilityTalent>& rows, TimingRewrite rewrite, float rate,
                                      std::optional<TriggerTiming> randomTiming) {
  TalentList talents;
  bool randomSeen = false;
  // Each row is copied, because its timing is rewritten below and the source row must keep its
  // own.
  for (cAbilityTalent row : rows) {
    row.timing = static_cast<int>(rewrite(row, static_cast<TriggerTiming>(row.timing)));
    // Comes after the rewrite and overrides it: three random rows of the normal set end up with
    // SkillStart, None and None.
    if (randomTiming && row.talentId == kSkillRandomType) {
      // Only the first random row draws; later ones are picked by it and never trigger alone.
      row.timing = static_cast<int>(randomSeen ? TriggerTiming::None : *randomTiming);
      randomSeen = true;
    }
    talents.push_back(std::make_shared<Talent>(std::move(row), -1, rate));
  }
  Talent::SetSameTalents(talents);
  return talents;
}

// The position in the list is the key of a talent's record, so a changed row order would attach
// talents to each other's records. Without player data, or without a record, the talents are left
// as they are.
void Skill::AttachStatistics(const TalentList& talents, int slotType, int rowId) const {
  if (m_ownerPlayerData == nullptr) return;
  const auto record =
      m_ownerPlayerData->Statistics()->GetOrCreateAbilityStatistics(static_cast<eAbilitySlotType>(slotType), rowId, 0);
  if (record == nullptr) return;
  for (std::size_t i = 0; i < talents.size(); ++i) {
    talents[i]->SetStatistics(record->GetOrCreateTalentStatistics(static_cast<int>(i)));
  }
}

// The copy takes over the current waits and state and shares the Talent objects with the original,
// so an owner set on them through one skill shows in the other. A subclass must override this, or
// the copy is a plain Skill.
std::shared_ptr<Skill> Skill::Clone() const { return std::make_shared<Skill>(*this); }

BattleObject* Skill::Owner() const { return m_owner.get(); }

// One tick feeds one gauge only: the over-charge wait starts to fall once the normal wait has
// reached zero.
void Skill::ActCharge() {
  if (m_waitCountTime <= 0.f && IsExistOverChargeSkill()) {
    m_overChargeWaitTime -= Global::DeltaTime();
  } else {
    m_waitCountTime -= Global::DeltaTime();
  }
}

void Skill::ActUpdate() {
  if (IsActivated()) {
    // A duration below 1 means a permanent skill: nothing is counted, and it runs until Stop is
    // called from elsewhere.
    if (GetActivatedDurationTime() < 1) return;
    m_durationCountTime -= Global::DeltaTime();
    // Zero itself still counts as running. A duration of 3 with steps of 1 goes through 2, 1 and 0
    // and ends on the fourth tick.
    if (m_durationCountTime < 0.f) {
      Stop(NormalCause);
      // Called only when the time has run out, not for other stops, and after Stop has already
      // cleared the activated type.
      ActSkillStop();
    }
  } else if (m_waitCountTime > 0.f) {
    ActCharge();
    if (m_waitCountTime > 0.f) return;
    // The overshoot is dropped, not passed to the over-charge: a wait of 0.5 less a step of 1
    // becomes 0, and over-charging starts on the next tick.
    m_waitCountTime = 0.f;
    // With an over-charge row the shortened time is kept until that second gauge is full as well.
    if (!IsExistOverChargeSkill()) m_shortenedWaitTime = 0;
  } else if (m_overChargeWaitTime > 0.f) {
    ActCharge();
    if (IsExistOverChargeSkill() && m_overChargeWaitTime <= 0.f) {
      m_overChargeWaitTime = 0.f;
      m_shortenedWaitTime = 0;
    }
  }
}

// The order matters. The type is chosen from the over-charge wait before that wait is refilled,
// the duration depends on the type, and the overwritten cool time is dropped before CoolTimeFrame
// is read, so the next charge uses the row's own. The refilled waits stand still while the skill
// is in use. Whether the skill is usable is not checked here.
void Skill::Activate() {
  m_activatedType = IsOverChargeAvailable() ? ActivatedType::OverChargeSkill : ActivatedType::Skill;
  m_overwriteCoolTime.reset();
  m_shortenedWaitTime = 0;
  m_durationCountTime = static_cast<float>(GetActivatedDurationTime());
  m_waitCountTime = static_cast<float>(CoolTimeFrame());
  m_overChargeWaitTime = static_cast<float>(m_overChargeCoolTime);
  ActActivate();
}

void Skill::Stop(const std::string& cause) {
  if (!IsActivated()) return;
  if (BattleObject* owner = m_owner.get()) {
    if (cause == NormalCause) {
      // An over-charge use raises two timings at its normal end: the ordinary finish first, then
      // its own.
      owner->ExecuteInstantTalent(FinishTriggerTiming(), nullptr, TalentDefine::ActivateTiming::None, nullptr);
      if (IsOverChargeActivated()) {
        owner->ExecuteInstantTalent(TriggerTiming::OverChargeSkillFinish, nullptr, TalentDefine::ActivateTiming::None,
                                    nullptr);
      }
    }
    // The finish talents may have stopped the owner: look it up again.
    if (BattleObject* still = m_owner.get()) {
      for (const auto& talent : ActiveTalents()) still->UnloadTalent(talent);
    }
  }
  // Cleared only after the unloading, since ActiveTalents reads the type to choose the set that
  // was in use.
  m_activatedType = ActivatedType::None;
  m_overwriteCoolTime.reset();
  // The cast gives null both for a missing owner and for one that is not a Character, so either is
  // skipped.
  if (auto* character = dynamic_cast<Character*>(m_owner.get())) character->ResetWaitMotion();
}

void Skill::Setup(BattleObject* owner) {
  // Must run while m_owner is still the former owner, so that the active talents are unloaded from
  // that one.
  Stop("");
  m_activatedType = ActivatedType::None;
  m_durationCountTime = 0.f;
  m_shortenedWaitTime = 0;
  m_owner = owner;
  // An overwritten cool time given to an idle skill still applies here, because Stop returns early
  // for it and does not drop it.
  m_waitCountTime = static_cast<float>(CoolTimeFrame());
  m_overChargeWaitTime = static_cast<float>(m_overChargeCoolTime);
  // Both sets get the owner, as either may be chosen at the next activation.
  for (const TalentList* set : {&m_talents, &m_overChargeTalents}) {
    for (const auto& talent : *set) talent->SetOwnerData(owner);
  }
  ActSetup();
}

void Skill::ReleaseOwnerData() {
  for (const TalentList* set : {&m_talents, &m_overChargeTalents}) {
    // The empty pointer carries its type to pick this overload and not the one for a BattleObject
    // that Setup uses.
    for (const auto& talent : *set) talent->SetOwnerData(std::shared_ptr<const CharacterDataBase>());
  }
}

void Skill::ResetWaitTime() {
  m_waitCountTime = static_cast<float>(CoolTimeFrame());
  m_overChargeWaitTime = static_cast<float>(m_overChargeCoolTime);
}

// Time beyond the normal wait spills into the over-charge wait. With waits of 30 and 50, a frame
// of 40 has an overflow of 10 and leaves 0 and 40. The overflow must be taken before
// m_waitCountTime is reduced.
void Skill::ShortenWaitTime(int frame, bool isActiveIgnore) {
  // The last gauge to fill decides whether anything is left to shorten.
  const float lastWait = IsExistOverChargeSkill() ? m_overChargeWaitTime : m_waitCountTime;
  if (lastWait <= 0.f || (isActiveIgnore && IsActivated())) return;
  const float f = static_cast<float>(frame);
  const float overflow = std::max(0.f, f - m_waitCountTime);
  m_overChargeWaitTime = std::max(0.f, m_overChargeWaitTime - overflow);
  m_waitCountTime = std::max(0.f, m_waitCountTime - f);
  // The total is capped at one cool time and added up as long long, so that a large frame cannot
  // overflow int.
  m_shortenedWaitTime = static_cast<int>(
      std::min<long long>(CoolTimeFrame(), static_cast<long long>(m_shortenedWaitTime) + static_cast<long long>(frame)));
}

// The percentage is the share that remains, not the share removed: 40 at 25 gives 10. Values
// outside 0 to 100 leave the time unchanged.
float Skill::CalcChangeRemainTimeByPercent(float time, int percentage) {
  if (percentage < 0 || percentage > 100) return time;
  return time * static_cast<float>(percentage) / 100.f;
}

// Changes the normal wait only; the over-charge wait keeps its value.
void Skill::ChangeRemainTimeByPercent(int percentage) {
  m_waitCountTime = CalcChangeRemainTimeByPercent(m_waitCountTime, percentage);
}

// Use is tested first because Activate has already refilled the waits. A skill that is
// over-charging reports Charge here, although IsAvailable already answers true for it.
Skill::Status Skill::GetStatus() const {
  if (IsActivated()) return Status::Using;
  if (m_waitCountTime > 0.f || IsOverCharging()) return Status::Charge;
  return Status::Usable;
}

// Falls from 1 at the start of a charge to 0 when full, the reverse of GetChargeRateToInt. A cool
// time of 0 counts as full and avoids the division.
float Skill::GetWaitRate() const {
  const int frame = CoolTimeFrame();
  return frame != 0 ? m_waitCountTime / static_cast<float>(frame) : 0.f;
}

float Skill::GetOverChargeWaitRate() const {
  return m_overChargeCoolTime != 0 ? m_overChargeWaitTime / static_cast<float>(m_overChargeCoolTime) : 0.f;
}

int Skill::GetChargeRateToInt() const {
  const int frame = CoolTimeFrame();
  if (frame == 0) return 100;
  // With a cool time of 300 and a wait of 75 this gives 225 * 100 / 300 = 75. A wait set above the
  // cool time gives a negative result, as nothing clamps it.
  return TruncateToInt((static_cast<float>(frame) - m_waitCountTime) * 100.f / static_cast<float>(frame));
}

int Skill::GetOverChargeRateToInt() const {
  // A skill without an over-charge row has a cool time of 0 here too, so it also answers 100;
  // IsExistOverChargeSkill tells the cases apart.
  if (m_overChargeCoolTime == 0) return 100;
  const float frame = static_cast<float>(m_overChargeCoolTime);
  return TruncateToInt((frame - m_overChargeWaitTime) * 100.f / frame);
}

bool Skill::LoadActiveExeTalent(TalentExecutor& talentExecutor, TriggerTiming timing, BattleObject* owner,
                                BattleObject* guest, TalentOption* option) {
  // A talent of another timing turns the offer away untouched: with none of this timing, nothing
  // runs. When each one of it is plain, holds and is already taken up, every take-up would only
  // answer true: the set is walked as it stands, not copied.
  const TalentList& current = ActiveTalents();
  OfferMemo& memo = m_offerMemo;
  // The timing bits belong to one set at one revision, so they are gathered again when either has
  // changed. Each talent is marked along with reading its bit, so that a later change to it is
  // noticed.
  if (!memo.settlement.IsCurrent() || memo.overCharge != IsOverChargeActivated()) {
    memo.timings = 0;
    for (const auto& talent : current) {
      talent->MarkInOfferPlan();
      memo.timings |= talent->OfferTimingBit();
    }
    memo.settlement.Make(true);
    memo.overCharge = IsOverChargeActivated();
  }
  if (!TalentDefine::AnswersTrigger(memo.timings, timing)) return false;
  const bool ownerIndomitable = owner != nullptr && owner->IsIndomitable;
  // Nothing the last walk of this executor saw has changed: it would find the same.
  if (memo.settledTiming == timing && memo.settlement.Holds(talentExecutor, owner, ownerIndomitable)) return true;
  bool answers = false;
  // Touch is never settled: its offers always go on to the take-up below.
  bool unchanged = timing != TriggerTiming::Touch;
  bool readsIndomitable = false;
  for (const auto& talent : current) {
    if (!talent->AnswersTiming(timing)) continue;
    answers = true;
    const bool ignoreAbility = talent->TriggerCondition()->IsIgnoreAbility();
    readsIndomitable = readsIndomitable || !ignoreAbility;
    // One talent that is not plain, not yet held by the executor, or subject to an indomitable
    // owner sends the whole set to the full take-up. The walk may break off there, because answers
    // is already true and readsIndomitable is used only for a settled walk.
    unchanged = unchanged && talent->IsPlainTakeUp() && (ignoreAbility || !ownerIndomitable) &&
                talentExecutor.Contains(talent->GetTalentData().get());
    if (!unchanged) break;
  }
  if (!answers) return false;
  if (unchanged) {
    // Later changes to the rows or settings the walk read make the memo stale (they change the
    // timing revision once marked).
    for (const auto& talent : current) {
      if (!talent->AnswersTiming(timing)) continue;
      talent->TriggerCondition()->MarkInOfferPlan();
      if (const InvokingCondition* activation = talent->ActivationCondition()) activation->MarkInOfferPlan();
    }
    memo.settlement.Settle(talentExecutor, owner, readsIndomitable, true);
    memo.settledTiming = timing;
    return true;
  }
  bool any = false;
  // The set is copied: a talent that runs at take-up may change the skill.
  ListLease<std::shared_ptr<Talent>> lease;
  auto& active = lease.Get();
  active.assign(current.begin(), current.end());
  for (const auto& talent : active) {
    // Every talent gets the offer even after one has answered, since registering is the purpose
    // and the result only sums it up.
    if (talent->RegistExeTalentData(talentExecutor, timing, owner, guest, option)) any = true;
  }
  return any;
}

// For an idle skill ActiveTalents gives the normal set, so the answer is then about that one.
bool Skill::IsPlayAttack() const {
  return std::any_of(ActiveTalents().begin(), ActiveTalents().end(), [](const std::shared_ptr<Talent>& talent) {
    return talent->GetTalentData() != nullptr && talent->GetTalentData()->IsPlayAttack();
  });
}

// Registers the parameter buffs of the set that the next activation would use, judged by the waits
// and not by the activated type. They go into an executor of their own, apart from the one real
// offers pass in, until StopTemp takes them out.
void Skill::ExecuteTemp() {
  const bool overCharge = IsExistOverChargeSkill() && m_overChargeWaitTime <= 0.f;
  // A copy, so the loop stays valid and the talents stay alive even if the skill's sets are
  // replaced meanwhile.
  const TalentList next = overCharge ? m_overChargeTalents : m_talents;
  BattleObject* owner = m_owner.get();
  for (const auto& talent : next) {
    if (talent->GetTalentData() == nullptr || !talent->GetTalentData()->IsAddParamBuff()) continue;
    talent->SetTempMode(true);
    talent->RegistExeTalentData(m_tempTalentExecutor, TriggerTiming::Passive, owner, nullptr, nullptr);
    // The same Talent objects serve real use, so the temporary mode must not outlast the
    // registration.
    talent->SetTempMode(false);
  }
}

void Skill::StopTemp() {
  // Goes through both sets, because the waits may have moved since ExecuteTemp made its choice.
  for (const TalentList* set : {&m_talents, &m_overChargeTalents}) {
    for (const auto& talent : *set) talent->UnloadExeTalent(m_tempTalentExecutor);
  }
}

int Skill::FramesToSeconds(int frames) {
  const int rate = engine::Application::targetFrameRate();
  // Whole seconds only: 100 frames at a rate of 30 give 3.
  return rate > 0 ? frames / rate : 0;
}

std::string Skill::GetText(int rarity) const {
  std::string text = m_data.text;
  // The commands come from the unchanged source text, while the replacements go into the copy.
  // Each pass fills the first occurrence still left.
  for (const std::string& command : TalentCommandConverter::GetCommand(m_data.text)) {
    const auto at = text.find(command);
    if (at != std::string::npos) text.replace(at, command.size(), GetParamData(command, rarity));
  }
  return text;
}

// The first part of the command selects a time of the skill itself; other words are looked up in
// the normal talents. A command that cannot be split gives an empty text and so disappears from
// the description.
std::string Skill::GetParamData(const std::string& command, int rarity) const {
  const auto split = TalentCommandConverter::GetCommandSplit(command);
  if (!split) return "";
  const std::string first = split->empty() ? std::string() : split->front();
  if (first == "duration") return std::to_string(FramesToSeconds(m_durationTime));
  if (first == "first_time") return std::to_string(FistCoolTime(rarity));
  if (first == "cool_time") return std::to_string(CoolTime());
  return TalentCommandConverter::GetParamString(m_ownerPlayerData, m_talents, *split);
}

std::string Skill::GetDiffText(const Skill& before, const std::string& tag, int rarity) const {
  std::string text = m_data.text;
  const auto commands = TalentCommandConverter::GetCommand(m_data.text);
  const auto beforeCommands = TalentCommandConverter::GetCommand(before.m_data.text);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // Commands are paired by position, not by name. One with no partner in the former text, or
    // with an empty former value, is shown without the tag.
    const std::string old = i < beforeCommands.size() ? before.GetParamData(beforeCommands[i], rarity) : std::string();
    std::string now = GetParamData(commands[i], rarity);
    if (!old.empty() && old != now) {
      // Only a changed value is put into the tag: 5 before and 7 now formats the 7, while two
      // equal values stay plain. If the tag cannot be formatted, the plain value is used and the
      // error logged.
      const auto formatted = engine::text::TryFormat(tag, now);
      if (formatted) {
        now = *formatted;
      } else {
        engine::Debug::LogError("skill diff text: bad tag " + tag);
      }
    }
    const auto at = text.find(commands[i]);
    if (at != std::string::npos) text.replace(at, commands[i].size(), now);
  }
  return text;
}

int Skill::FistCoolTime(int rarity) const {
  const int seconds = CoolTime();
  const uint32_t rate = GameDataFactory::Instance()->GetRarity(rarity).skillFirstRate;
  // A rate above 100 percent is ignored and the full cool time returned.
  if (rate > 100) return seconds;
  // Ties round to the even number, as the growth screens show it.
  return static_cast<int>(std::nearbyint(static_cast<float>(seconds) * static_cast<float>(rate) / 100.f));
}

// Shared by the index getters that follow, which differ only in the pair of TalentData members
// they pass: one for a single index, one for a list.
std::vector<int> Skill::GetSkillExtraIndexes(const TalentUtl::IndexSelector& single,
                                             const TalentUtl::IndexesSelector& list) const {
  return TalentUtl::GetExtraIndexes(m_talents, &m_overChargeTalents, single, list);
}

std::vector<int> Skill::GetExtraEnemyIndexes() const {
  return GetSkillExtraIndexes(TalentUtl::Selector(&TalentData::ExtraEnemyIndex),
                              TalentUtl::Selector(&TalentData::ExtraEnemyIndexes));
}

std::vector<int> Skill::GetExtraTokenIndexes() const {
  return GetSkillExtraIndexes(TalentUtl::Selector(&TalentData::ExtraTokenIndex),
                              TalentUtl::Selector(&TalentData::ExtraTokenIndexes));
}

std::vector<int> Skill::GetExtraMissileIndexes() const {
  return GetSkillExtraIndexes(TalentUtl::Selector(&TalentData::ExtraMissileIndex),
                              TalentUtl::Selector(&TalentData::ExtraMissileIndexes));
}

std::vector<int> Skill::GetExtraSpecialMissileIndexes() const {
  return GetSkillExtraIndexes(TalentUtl::Selector(&TalentData::ExtraSpecialMissileIndex),
                              TalentUtl::Selector(&TalentData::ExtraSpecialMissileIndexes));
}

std::vector<int> Skill::GetExtraDamageFieldIndexes() const {
  return GetSkillExtraIndexes(TalentUtl::Selector(&TalentData::ExtraDamageFieldIndex),
                              TalentUtl::Selector(&TalentData::ExtraDamageFieldIndexes));
}

std::vector<int> Skill::GetExtraEffectIndexes() const {
  return GetSkillExtraIndexes(TalentUtl::Selector(&TalentData::ExtraEffectIndex),
                              TalentUtl::Selector(&TalentData::ExtraEffectIndexes));
}

std::vector<TalentDefine::ExtraResourceType> Skill::GetExtraResourceTypes() const {
  // Resource types are gathered like indexes: a union over both sets, in first-seen order.
  const auto asInts = [](std::vector<TalentDefine::ExtraResourceType> (TalentData::*types)() const) {
    // The member pointer is captured by value, because the selector is used after asInts has
    // returned. A talent without data adds nothing.
    return TalentUtl::IndexesSelector([types](const Talent& talent) {
      std::vector<int> out;
      if (talent.GetTalentData() == nullptr) return out;
      for (const auto type : ((*talent.GetTalentData()).*types)()) out.push_back(static_cast<int>(type));
      return out;
    });
  };
  std::vector<TalentDefine::ExtraResourceType> out;
  for (const int value : TalentUtl::GetExtraIndexes(m_talents, &m_overChargeTalents, asInts(&TalentData::ExtraResourceTypes),
                                                    asInts(&TalentData::ExtraTalentResourceTypes))) {
    // Undoes the cast made in the selector; the numbers all come from this same enum.
    out.push_back(static_cast<TalentDefine::ExtraResourceType>(value));
  }
  return out;
}
