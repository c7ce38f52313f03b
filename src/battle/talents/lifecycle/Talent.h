#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "account/battle/BuffParamData.h"
#include "battle/core/mainphase/RegisterMainPhaseFunction.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "masterdata/talents/cAbilityTalent.h"

class BattleObject;
class CharacterDataBase;
class TalentData;
class TalentExecutor;
class TalentOption;
class TalentStatistics;

// One talent of an ability row and its owner: a trigger condition plus the talent data that runs
// its action. Offered a trigger timing, it may be taken up into an executor.
class Talent {
 public:
  using TalentList = std::vector<std::shared_ptr<Talent>>;

  // buffTiming -1 and maxParamRate 0 when not given.
  explicit Talent(cAbilityTalent row, int buffTiming = -1, float maxParamRate = 0.f);
  // Shares the row instead of copying it (a row serves every object of its kind).
  Talent(std::shared_ptr<const cAbilityTalent> row, int buffTiming, float maxParamRate);
  Talent(const Talent&) = delete;
  Talent& operator=(const Talent&) = delete;

  // A talent of the row whose talent data was built elsewhere.
  Talent(cAbilityTalent row, std::shared_ptr<TalentData> talentData);
  // A stand-alone talent: one parameter, no conditions, range Owner.
  static std::shared_ptr<Talent> Create(int talentType, TalentDefine::TriggerTiming timing, std::vector<int> nums);
  std::shared_ptr<Talent> Clone() const;
  // Rebuilds the talent data with parameters from outside (no maximum rate); a trigger timing of
  // None keeps the row's own.
  void CreateTalentDataAssign(const std::vector<cAbilityTalent::Param>* param, TalentDefine::TriggerTiming triggerTiming,
                              eSimultaneousPattern simultaneousPattern, int priority);
  // One talent per row, bound to the owner object (or else the owner's data), linked as one group.
  static TalentList CreateTalentListThenSetCheckSameBody(const std::vector<cAbilityTalent>* rows, BattleObject* ownerObject,
                                                         std::shared_ptr<const CharacterDataBase> ownerCharacterData,
                                                         float maxParamRate);
  // The same with the rows shared by the talents rather than copied.
  static TalentList CreateTalentListThenSetCheckSameBody(std::shared_ptr<const std::vector<cAbilityTalent>> rows,
                                                         BattleObject* ownerObject,
                                                         std::shared_ptr<const CharacterDataBase> ownerCharacterData,
                                                         float maxParamRate);
  static void SetSameTalents(const TalentList& talents);

  void SetOwnerData(BattleObject* ownerObject);
  void SetOwnerData(std::shared_ptr<const CharacterDataBase> ownerCharacterData);

  // The take-up: true when the talent was taken up into the executor.
  bool RegistExeTalentData(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                           BattleObject* guest, TalentOption* option, bool isGiveAction = false, bool isGiveEnable = false);
  bool IsInTouchArea(BattleObject* owner, const TalentOption* option) const;
  // Whether a touch at option's point would take this talent up now, as RegistExeTalentData
  // decides it (given = offered as a given talent, enabled = that gift is on), running nothing.
  bool TakesTouch(BattleObject* owner, const TalentOption& option, bool given = false, bool enabled = false);
  void UnloadExeTalent(TalentExecutor& executor);

  // False for a row whose type id names no action: such a talent never runs.
  bool IsValid() const;
  // Changes whenever a talent's data is made again after it was built (its trigger timing may
  // change with it); holders that keep what their talents answer read them again then.
  static uint64_t TimingRevision() { return s_timingRevision; }
  static void NoteTimingChange() { ++s_timingRevision; }
  // Read into a memo of what its holder answers (an offer plan, a holder's timings): a later
  // rebuild of its data then moves the timing revision. A talent no memo has read moves none, so
  // the talents a battle event makes leave every object's plans standing.
  void MarkInOfferPlan() const { m_inOfferPlan = true; }
  // No trigger rows and no limit rows: the take-up holds unless the subject is indomitable (and
  // the trigger does not ignore that), and a take-up of data already in the executor does nothing.
  bool IsPlainTakeUp() const;
  // Whether an offer of that timing reaches the talent's data at all.
  bool AnswersTiming(TalentDefine::TriggerTiming timing) const { return m_isValid && timing == m_offerTiming; }
  // The TalentDefine::TriggerBit of the one timing it answers; none for a talent that never runs.
  uint64_t OfferTimingBit() const { return m_isValid ? TalentDefine::TriggerBit(m_offerTiming) : 0; }
  int TalentType() const;
  bool IsGiven() const { return m_triggerCondition->IsGiven(); }
  int GetGiveIndex() const { return m_triggerCondition->GetGiveIndex(); }
  void Deactivate();
  bool CheckActivateCondition(BattleObject* owner, BattleObject* guest) const;
  void SetTempMode(bool set);
  int GetParam(int index) const;
  void SetStatistics(std::shared_ptr<TalentStatistics> statistics);
  // The data path: the row's timing and range match, the trigger condition holds for the owner's
  // data and the row's activation rows for the guest's.
  bool IsSpecificTimingTalent(TalentDefine::TriggerTiming timing, TalentDefine::RangeType rangeType,
                              const CharacterDataBase* ownerData, const CharacterDataBase* guestData) const;

  // What the data path's parameter buff is made of; the buff object itself comes from the buffs of
  // the battle objects (its type, these parameters, a permanent duration, no owner, no status type).
  struct BuffParam {
    int buffType = 0;
    BuffParamData::Params params;
    int terminal = 0;
  };
  // For such a talent with a type id up to 500: its parameter buff; otherwise none.
  std::optional<BuffParam> CreateBuffParam(TalentDefine::TriggerTiming timing, TalentDefine::RangeType rangeType,
                                           const CharacterDataBase* ownerData, const CharacterDataBase* guestData) const;

  const cAbilityTalent& Row() const { return *m_row; }
  const std::shared_ptr<InvokingCondition>& TriggerCondition() const { return m_triggerCondition; }
  const std::shared_ptr<TalentData>& GetTalentData() const { return m_talentData; }
  // The action's activation condition, whose limits also stop a take-up (none without data).
  const InvokingCondition* ActivationCondition() const { return m_activation; }

 private:
  // Never empty; read only, so one row may serve many talents.
  std::shared_ptr<const cAbilityTalent> m_row;
  BuffParamData::BuffTiming m_buffTiming = BuffParamData::BuffTiming::None;
  float m_maxParamRate = 0.f;
  std::shared_ptr<InvokingCondition> m_triggerCondition;
  std::shared_ptr<TalentData> m_talentData;
  // Kept with the data: an offer of another timing is turned away without reaching the data.
  bool m_isValid = false;
  mutable bool m_inOfferPlan = false;
  TalentDefine::TriggerTiming m_offerTiming = TalentDefine::TriggerTiming::None;
  // The action's activation condition (it lives as long as the data).
  const InvokingCondition* m_activation = nullptr;
  void UpdateOfferTiming();
  // Read by every per-tick offer: kept in the header so that the read is a load, not a call.
  inline static thread_local uint64_t s_timingRevision = 0;
};
