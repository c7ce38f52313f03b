#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/talents/definitions/TalentDefine.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "battle/talents/lifecycle/TalentOfferSettlement.h"
#include "battle/talents/utils/TalentUtl.h"
#include "engine/core/Object.h"
#include "masterdata/talents/cSkillDataTable.h"

class BattleObject;
class PlayerData;
class Talent;
class TalentOption;

// A charge-then-activate ability of a unit: it charges for its cool time (ticks), is usable, runs
// for its duration (or for good) while its talents join the owner's, then charges again. An
// over-charge row keeps charging past the normal charge; activating with it full uses the
// over-charge row's talents and duration.
class Skill : public std::enable_shared_from_this<Skill> {
 public:
  using TalentList = std::vector<std::shared_ptr<Talent>>;
  enum class ActivatedType : int { None = 0, Skill = 1, OverChargeSkill = 2 };
  enum class Status : int { NotHave = 0, Charge = 1, Usable = 2, Using = 3 };

  // Stop causes; only the normal one runs the finish talents.
  static constexpr const char* NormalCause = "時間経過";
  static constexpr const char* MoveCause = "移動";
  static constexpr const char* LostCause = "消滅";
  static constexpr const char* StatusAilmentCause = "状態異常";

  // player is not owned: the unit data that owns this skill (none for a preview).
  Skill(const cSkillData& data, const PlayerData* player);
  virtual ~Skill() = default;

  // Overridable steps, in slot order.
  virtual TalentDefine::TriggerTiming FinishTriggerTiming() const { return TalentDefine::TriggerTiming::SkillFinish; }
  virtual void Init(const cSkillData& data, int skillLevel);
  virtual std::shared_ptr<Skill> Clone() const;
  virtual void ActSetup() {}
  virtual void ActSkillStop() {}
  virtual void ActCharge();
  virtual void ActActivate() {}

  void EmulateSkill(int skillLevel) { Init(m_data, skillLevel); }
  void Setup(BattleObject* owner);
  // The unit that was set up is gone. Its data keeps this skill, and the talents would keep that
  // data through their owner: both would outlive every battle.
  void ReleaseOwnerData();
  void ActUpdate();
  void Activate();
  void Stop(const std::string& cause);
  void ResetWaitTime();
  void ShortenWaitTime(int frame, bool isActiveIgnore);
  void ChangeRemainTimeByPercent(int percentage);
  static float CalcChangeRemainTimeByPercent(float time, int percentage);
  void OverwriteCoolTime(std::optional<int> set) { m_overwriteCoolTime = set; }
  void SetRemainTime(float set) { m_waitCountTime = set; }
  void SetOverChargeRemainTime(float set) { m_overChargeWaitTime = set; }

  // Asked by each offer to the holder (the before-action pass offers twice a tick), mostly of a
  // skill not in use: that answer is inline.
  bool LoadExeTalent(TalentExecutor& talentExecutor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                     BattleObject* guest, TalentOption* option) {
    return IsActivated() && LoadActiveExeTalent(talentExecutor, timing, owner, guest, option);
  }
  bool IsPlayAttack() const;
  void ExecuteTemp();
  void StopTemp();
  const TalentExecutor& TempTalentExecutor() const { return m_tempTalentExecutor; }

  // Queries.
  bool IsActivated() const { return m_activatedType != ActivatedType::None; }
  bool IsSkillActivated() const { return m_activatedType == ActivatedType::Skill; }
  bool IsOverChargeActivated() const { return m_activatedType == ActivatedType::OverChargeSkill; }
  bool IsCharge() const { return m_waitCountTime > 0.f; }
  bool IsAvailable() const { return m_waitCountTime <= 0.f; }
  bool IsOverCharging() const { return m_waitCountTime <= 0.f && m_overChargeWaitTime > 0.f; }
  bool IsOverChargeAvailable() const { return IsExistOverChargeSkill() && m_overChargeWaitTime <= 0.f; }
  bool IsAbleOverCharge() const { return IsExistOverChargeSkill() && m_waitCountTime <= 0.f; }
  bool IsExistOverChargeSkill() const { return m_existOverChargeSkill; }
  Status GetStatus() const;
  int CoolTimeFrame() const { return m_overwriteCoolTime.value_or(m_coolTime); }
  int GetCoolTime() const { return CoolTimeFrame(); }
  // Cool time frame in seconds of the display frame rate (0 when that rate is unknown).
  int CoolTime() const { return FramesToSeconds(CoolTimeFrame()); }
  float GetWaitTime() const { return m_waitCountTime; }
  int GetDurationTime() const { return m_durationTime; }
  int GetOverChargeDurationTime() const { return m_overChargeDurationTime; }
  int GetActivatedDurationTime() const { return IsOverChargeActivated() ? m_overChargeDurationTime : m_durationTime; }
  bool IsPermanent() const { return GetActivatedDurationTime() < 1; }
  bool IsSkillPermanent() const { return m_durationTime < 1; }
  bool IsOverChargePermanent() const { return m_overChargeDurationTime < 1; }
  int GetDurationCount() const { return static_cast<int>(m_durationCountTime); }
  float GetWaitRate() const;
  float GetOverChargeWaitRate() const;
  int GetChargeRateToInt() const;
  int GetOverChargeRateToInt() const;
  const std::string& GetName() const { return m_data.name; }
  bool IsInvalidAutoSkill() const { return m_data.isInvalidAutoSkill; }
  int GetRecipeId() const { return m_data.recipeId; }
  bool IsNullRecipe() const { return m_data.recipeId == 0; }
  int ShortenedWaitTime() const { return m_shortenedWaitTime; }
  int OverChargeCoolTimeFrame() const { return m_overChargeCoolTime; }
  float OverChargeWaitTime() const { return m_overChargeWaitTime; }
  float ParamRate() const { return m_paramRate; }
  ActivatedType GetActivatedType() const { return m_activatedType; }
  const cSkillData& Data() const { return m_data; }
  const std::optional<cSkillData>& OverChargeSkillData() const { return m_overChargeSkillData; }
  const TalentList& Talents() const { return m_talents; }
  const TalentList& OverChargeTalents() const { return m_overChargeTalents; }
  BattleObject* Owner() const;
  const PlayerData* OwnerPlayerData() const { return m_ownerPlayerData; }
  int CalcSkillCoolTime(const cSkillData& row) const { return Lerp(row.minCoolTime, row.maxCoolTime); }
  int CalcSkillDurationTime(const cSkillData& row) const { return Lerp(row.minDurationTime, row.maxDurationTime); }

  // Description texts.
  std::string GetText(int rarity) const;
  std::string GetParamData(const std::string& command, int rarity) const;
  std::string GetDiffText(const Skill& before, const std::string& tag, int rarity) const;
  int FistCoolTime(int rarity) const;

  // What the talents of both sets may bring into the battle.
  std::vector<int> GetSkillExtraIndexes(const TalentUtl::IndexSelector& single,
                                        const TalentUtl::IndexesSelector& list) const;
  std::vector<int> GetExtraEnemyIndexes() const;
  std::vector<int> GetExtraTokenIndexes() const;
  std::vector<int> GetExtraMissileIndexes() const;
  std::vector<int> GetExtraSpecialMissileIndexes() const;
  std::vector<int> GetExtraDamageFieldIndexes() const;
  std::vector<int> GetExtraEffectIndexes() const;
  std::vector<TalentDefine::ExtraResourceType> GetExtraResourceTypes() const;

  static int FramesToSeconds(int frames);

 protected:
  // For subclasses whose own Init must run once they are constructed.
  struct NoInit {};
  Skill(const cSkillData& data, const PlayerData* player, NoInit);
  // The skill level of the unit data (0 without one).
  int OwnerSkillLevel() const;
  // The talents of a row set with their trigger timings rewritten by rewrite, all built at rate;
  // with randomTiming the first random-pick row triggers there and later ones never.
  using TimingRewrite = TalentDefine::TriggerTiming (*)(const cAbilityTalent& row, TalentDefine::TriggerTiming current);
  static TalentList BuildTalents(const std::vector<cAbilityTalent>& rows, TimingRewrite rewrite, float rate,
                                 std::optional<TalentDefine::TriggerTiming> randomTiming);
  // Statistics for slot type and row id, talent i of the set taking talent record i.
  void AttachStatistics(const TalentList& talents, int slotType, int rowId) const;
  const TalentList& ActiveTalents() const { return IsOverChargeActivated() ? m_overChargeTalents : m_talents; }
  int Lerp(int min, int max) const;

  // The talent sets are made anew only here, which makes the offers' memo of them stale.
  void SetTalents(TalentList talents, TalentList overChargeTalents);
  // The over-charge row is set only here, so that the flag the tick reads stays beside it.
  void SetOverChargeSkillData(std::optional<cSkillData> set) {
    m_overChargeSkillData = std::move(set);
    m_existOverChargeSkill = m_overChargeSkillData.has_value();
  }

  // What every tick's charge, gauge and offers read comes first, on the line of the vtable
  // pointer and the next one; the rows, talent sets and texts lie behind.
  ActivatedType m_activatedType = ActivatedType::None;
  float m_waitCountTime = 0.f;
  float m_overChargeWaitTime = 0.f;
  float m_durationCountTime = 0.f;
  int m_durationTime = 0;
  int m_overChargeDurationTime = 0;
  int m_coolTime = 0;
  std::optional<int> m_overwriteCoolTime;
  int m_overChargeCoolTime = 0;

 private:
  bool m_existOverChargeSkill = false;
  // What the last offers found, right behind the per-tick fields they read first: the timings the
  // active set answers, made for one set at the settlement's revision, and whether a walk of the
  // active set at a timing settled. A changed set or revision makes it stale; new talents move no
  // revision, so SetTalents drops it.
  struct OfferMemo {
    TalentOfferSettlement settlement;
    uint64_t timings = 0;
    TalentDefine::TriggerTiming settledTiming = TalentDefine::TriggerTiming::None;
    bool overCharge = false;
  };
  OfferMemo m_offerMemo;

 protected:
  int m_shortenedWaitTime = 0;
  float m_paramRate = 0.f;
  cSkillData m_data;

 private:
  TalentList m_talents;
  TalentList m_overChargeTalents;
  std::optional<cSkillData> m_overChargeSkillData;

 protected:
  TalentExecutor m_tempTalentExecutor;
  engine::Ref<BattleObject> m_owner;
  const PlayerData* m_ownerPlayerData = nullptr;

 private:
  // The offer to a skill in use.
  bool LoadActiveExeTalent(TalentExecutor& talentExecutor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                           BattleObject* guest, TalentOption* option);
};
