/*
 * Steps a skill through waiting, running and over-charge, one frame per ActUpdate. Activate starts
 * a run, and Stop, called from outside or when a duration runs out, starts the wait again.
 */
#include "battle/units/players/standins/BattleSkillStandIn.h"

#include "account/units/talents/Skill.h"

std::shared_ptr<BattleSkillStandIn> BattleSkillStandIn::FromSkill(const Skill* skill) {
  if (skill == nullptr) return nullptr;
  const cSkillData& row = skill->Data();
  auto s = std::make_shared<BattleSkillStandIn>(row.id, row.maxCoolTime, row.maxDurationTime);
  s->SetInvalidAutoSkill(row.isInvalidAutoSkill);
  return s;
}

void BattleSkillStandIn::ActUpdate() {
  // The over-charge is counted first and alone: the main duration stands still meanwhile, and its
  // end stops both parts.
  if (m_overChargeActive) {
    if (++m_overChargeDurationCount >= m_overChargeDurationTime) Stop(SkillCause::NormalCause);
    return;
  }
  if (m_active) {
    if (m_overChargeWait > 0) --m_overChargeWait;
    if (!IsPermanent() && ++m_durationCount >= m_durationTime) Stop(SkillCause::NormalCause);
    return;
  }
  if (m_waitCount > 0) --m_waitCount;
}

void BattleSkillStandIn::Activate() {
  // A second activation during a run starts the over-charge if it is ready; otherwise the run's
  // duration count begins again.
  if (m_active && IsOverChargeAvailable()) {
    ActivateOverCharge();
    return;
  }
  m_active = true;
  m_durationCount = 0;
}

void BattleSkillStandIn::ActivateOverCharge() {
  m_overChargeActive = true;
  m_overChargeDurationCount = 0;
}

void BattleSkillStandIn::Stop(const std::string& cause) {
  // Stopping an idle skill must not restart its wait or replace the last cause.
  if (!m_active && !m_overChargeActive) return;
  m_lastStopCause = cause;
  m_active = false;
  m_overChargeActive = false;
  m_durationCount = 0;
  m_overChargeDurationCount = 0;
  ResetWaitTime();
}

bool BattleSkillStandIn::LoadExeTalent(TalentExecutor&, TalentDefine::TriggerTiming, BattleObject*, BattleObject*,
                                       TalentOption*) const {
  return false;
}

BattleSkillStandIn::Status BattleSkillStandIn::GetStatus() const {
  if (IsActivated()) return Status::Using;
  return IsAvailable() ? Status::Usable : Status::Charge;
}
