#include "battle/units/buffs/BuffBase.h"

#include "battle/units/buffs/cBuffTypeExpand.h"
#include "battle/units/objects/BattleObject.h"

BuffBase::BuffBase(eBuffType buffType, int terminalTime)
    : m_terminalTime(terminalTime), m_buffData(cBuffTypeExpand::GetBuffData(buffType)) {}

bool BuffBase::IsActingInvincibleEnable() const {
  return m_buffData != nullptr && m_buffData->BuffTarget == BuffParamData::BuffTarget::Power &&
         m_buffData->BuffType == BuffParamData::BuffType::Fixed;
}

int BuffBase::HeldCounter() const {
  // As UpdateTime counts: a permanent buff never, a timed one up to its end.
  if (m_terminalTime < 1) return m_counter;
  const uint32_t passed = m_holder->BuffPasses() - m_joinPass;
  const auto left = static_cast<uint32_t>(m_terminalTime - m_counter);
  return passed >= left ? m_terminalTime : m_counter + static_cast<int>(passed);
}

void BuffBase::SetPriority(int prio) {
  if (prio == m_priority) return;
  m_priority = prio;
  if (m_holder != nullptr) m_holder->ForgetBuffWords();
}

void BuffBase::JoinHolder(BattleObject& holder) {
  if (m_holder == nullptr && m_joinPass != kCountedByWalks) {
    m_holder = &holder;
    m_joinPass = holder.BuffPasses();
    return;
  }
  if (m_holder == nullptr) return;
  // Already in a list: from now on the walks count it, the first holder's from its next turn.
  BattleObject& first = *m_holder;
  m_counter = HeldCounter();
  m_holder = nullptr;
  m_joinPass = kCountedByWalks;
  first.AskBuffTimeBy(first.BuffPasses());
  // Its priority no longer changes in the first holder's sight.
  first.ForgetBuffWords();
}

void BuffBase::LeaveHolder(const BattleObject& holder) {
  if (m_holder != &holder) return;
  m_counter = HeldCounter();
  m_holder->ForgetBuffWords();
  m_holder = nullptr;
  m_joinPass = 0;
}

uint32_t BuffBase::TimeDue(uint32_t nextPass) const {
  if (m_terminalTime < 1) return UINT32_MAX;
  if (m_holder == nullptr) return nextPass;
  return m_joinPass + static_cast<uint32_t>(m_terminalTime - m_counter);
}
