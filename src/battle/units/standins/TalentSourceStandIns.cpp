/*
 * Takes talents up into an executor when their trigger comes, and silences them again without
 * removing their entries. An ability passes each trigger to its talents; a talent that accepts it
 * lists one callback under its own key and acts at Instant. Later timings reach that callback
 * through the executor, and m_active decides whether it still acts.
 */
#include "battle/units/standins/TalentSourceStandIns.h"

using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

TalentSourceStandIn::TalentSourceStandIn(TriggerTiming trigger, TalentExecutor::TalentAction action, bool isGiven,
                                         bool isPassiveType)
    : m_trigger(trigger),
      m_action(std::move(action)),
      m_isGiven(isGiven),
      m_isPassiveType(isPassiveType),
      m_key(TalentExecutor::NewTalentKey()) {}

bool TalentSourceStandIn::RegistExeTalentData(TalentExecutor& executor, TriggerTiming timing, BattleObject* owner,
                                              BattleObject* guest, TalentOption* option, bool isGiveAction,
                                              bool isGiveEnable) {
  if (timing != m_trigger) return false;
  if (m_isGiven && !isGiveAction) return false;
  const bool holds = !m_condition || m_condition(owner, guest);
  const bool allowed = !m_isGiven || isGiveEnable;
  const bool withinLimit = m_useLimit < 0 || m_uses < m_useLimit;
  if (!(holds && allowed && withinLimit)) {
    // Reached on a spent use limit as well as on a failed condition. This drop bypasses
    // Deactivate, so m_deactivations does not count it.
    if (m_isPassiveType) m_active = false;
    return false;
  }
  // The executor's entry must not keep the talent alive. The talent has to be owned by a
  // shared_ptr, or this weak pointer is empty and the entry stays silent.
  std::weak_ptr<TalentSourceStandIn> weak = weak_from_this();
  const bool added = executor.AddOnce(m_key, [weak](ActivateTiming t, BattleObject* o, BattleObject* g, TalentOption* opt) {
    const auto self = weak.lock();
    if (self != nullptr && self->m_active && self->m_action) self->m_action(t, o, g, opt);
  });
  const bool wasActive = m_active;
  m_active = true;
  // A repeated trigger on a talent already listed and active costs no use and does not act again,
  // yet still returns true.
  if (added || !wasActive) {
    ++m_uses;
    if (m_action) m_action(ActivateTiming::Instant, owner, guest, option);
  }
  return true;
}

void TalentSourceStandIn::UnloadExeTalent(TalentExecutor& executor) {
  (void)executor;
  Deactivate();
}

void TalentSourceStandIn::Deactivate() {
  if (m_active) ++m_deactivations;
  m_active = false;
}

// The copy draws a new key and starts inactive with no uses, so both can be listed in one
// executor.
std::shared_ptr<TalentSourceStandIn> TalentSourceStandIn::Clone() const {
  auto copy = std::make_shared<TalentSourceStandIn>(m_trigger, m_action, m_isGiven, m_isPassiveType);
  copy->m_condition = m_condition;
  copy->m_useLimit = m_useLimit;
  copy->m_owner = m_owner;
  return copy;
}

void BattleAbilityStandIn::AddTalent(std::shared_ptr<TalentSourceStandIn> talent) {
  if (talent == nullptr) return;
  talent->SetOwnerData(m_owner);
  m_talents.push_back(std::move(talent));
}

bool BattleAbilityStandIn::RegistExeTalentData(TalentExecutor& executor, TriggerTiming timing, BattleObject* owner,
                                               BattleObject* guest, TalentOption* option) {
  if (m_stopped && timing != TriggerTiming::Lost) return false;
  bool any = false;
  for (const auto& talent : m_talents) any |= talent->RegistExeTalentData(executor, timing, owner, guest, option);
  return any;
}

void BattleAbilityStandIn::UnloadExeTalent(TalentExecutor& executor) {
  for (const auto& talent : m_talents) talent->UnloadExeTalent(executor);
}

void BattleAbilityStandIn::Stop() {
  m_stopped = true;
  for (const auto& talent : m_talents) talent->Deactivate();
}
