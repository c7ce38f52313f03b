#pragma once

// STAND-IN for a skill's battle behaviour as a player unit drives it: a charge of its cool time,
// a run of its duration (0 or less: permanent) and an optional over-charge with its own cool
// time and duration. Talents of the skill are not offered (no skill talents yet). The battle-skill
// issue replaces this file with the skill objects of the skill layer.

#include <memory>
#include <string>

#include "battle/talents/definitions/TalentDefine.h"
#include "battle/units/standins/SkillCauseStandIn.h"

class BattleObject;
class Skill;
class TalentExecutor;
class TalentOption;

class BattleSkillStandIn {
 public:
  enum class Status : int { NotHave = 0, Charge = 1, Usable = 2, Using = 3 };

  BattleSkillStandIn(int id, int coolTime, int durationTime) : m_id(id), m_coolTime(coolTime), m_durationTime(durationTime) {
    m_waitCount = coolTime;
  }
  // The cool time and duration of the skill row (its longest values), or none without a skill.
  static std::shared_ptr<BattleSkillStandIn> FromSkill(const Skill* skill);

  std::shared_ptr<BattleSkillStandIn> Clone() const { return std::make_shared<BattleSkillStandIn>(*this); }
  void Setup(BattleObject* owner) { m_owner = owner; }
  BattleObject* Owner() const { return m_owner; }
  int Id() const { return m_id; }

  // One tick: a running part counts its duration, a charging part its wait.
  void ActUpdate();
  bool IsAvailable() const { return !m_active && m_waitCount <= 0; }
  bool IsActivated() const { return m_active || m_overChargeActive; }
  bool IsSkillActivated() const { return m_active; }
  bool IsExistOverChargeSkill() const { return m_overChargeCoolTime > 0; }
  bool IsOverChargeAvailable() const {
    return IsExistOverChargeSkill() && m_active && !m_overChargeActive && m_overChargeWait <= 0;
  }
  bool IsOverChargeActivated() const { return m_overChargeActive; }
  void Activate();
  void ActivateOverCharge();
  void Stop(const std::string& cause);
  void ResetWaitTime() {
    m_waitCount = CoolTimeFrame();
    m_overChargeWait = m_overChargeCoolTime;
  }
  void ChangeRemainTimeByPercent(int p) {
    if (p >= 0 && p <= 100) m_waitCount = m_waitCount * p / 100;
  }
  bool IsInvalidAutoSkill() const { return m_invalidAutoSkill; }
  bool IsPlayAttack() const { return m_playAttack; }
  bool LoadExeTalent(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                     BattleObject* guest, TalentOption* option) const;
  void ExecuteTemp() { m_temp = true; }
  void StopTemp() { m_temp = false; }
  bool IsTemp() const { return m_temp; }
  void OverwriteCoolTime(int frames) { m_overwriteCoolTime = frames; }
  int CoolTimeFrame() const { return m_overwriteCoolTime >= 0 ? m_overwriteCoolTime : m_coolTime; }
  Status GetStatus() const;
  int GetCoolTime() const { return m_coolTime; }
  int GetDurationTime() const { return m_durationTime; }
  int GetDurationCount() const { return m_durationCount; }
  int GetOverChargeDurationTime() const { return m_overChargeDurationTime; }
  int GetOverChargeDurationCount() const { return m_overChargeDurationCount; }
  bool IsPermanent() const { return m_durationTime <= 0; }
  const std::string& LastStopCause() const { return m_lastStopCause; }

  int WaitCount() const { return m_waitCount; }
  void SetWaitCount(int count) { m_waitCount = count; }
  int ShortenedWait() const { return m_waitCount; }
  int OverChargeCoolTime() const { return m_overChargeCoolTime; }
  int OverChargeWait() const { return m_overChargeWait; }
  void SetOverChargeWait(int wait) { m_overChargeWait = wait; }
  void SetOverCharge(int coolTime, int durationTime) {
    m_overChargeCoolTime = coolTime;
    m_overChargeWait = coolTime;
    m_overChargeDurationTime = durationTime;
  }
  void SetInvalidAutoSkill(bool set) { m_invalidAutoSkill = set; }
  void SetPlayAttack(bool set) { m_playAttack = set; }

 private:
  int m_id = 0;
  BattleObject* m_owner = nullptr;
  int m_coolTime = 0;
  int m_overwriteCoolTime = -1;
  int m_durationTime = 0;
  int m_waitCount = 0;
  int m_durationCount = 0;
  bool m_active = false;
  int m_overChargeCoolTime = 0;
  int m_overChargeWait = 0;
  int m_overChargeDurationTime = 0;
  int m_overChargeDurationCount = 0;
  bool m_overChargeActive = false;
  bool m_invalidAutoSkill = false;
  bool m_playAttack = false;
  bool m_temp = false;
  std::string m_lastStopCause;
};
