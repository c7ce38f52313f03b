/*
 * Binds an ability's talents to its owner and passes trigger offers and unloads on to them.
 * Stopping deactivates the talents but keeps them in the list.
 */
#include "battle/units/standins/BattleAbilityStandIn.h"

#include "battle/talents/lifecycle/TalentExecutor.h"

using TalentDefine::TriggerTiming;

BattleAbilityStandIn::BattleAbilityStandIn(cAbilityData row, BattleObject* owner)
    : m_row(std::move(row)), m_owner(owner) {
  for (auto& talent : m_row.GetTalent(-1)) AddTalent(std::move(talent));
}

void BattleAbilityStandIn::AddTalent(std::shared_ptr<Talent> talent) {
  if (talent == nullptr) return;
  // The owner is set before the talent is stored, so no offer reaches an unbound talent.
  talent->SetOwnerData(m_owner);
  m_talents.push_back(std::move(talent));
}

bool BattleAbilityStandIn::RegistExeTalentData(TalentExecutor& executor, TriggerTiming timing, BattleObject* owner,
                                               BattleObject* guest, TalentOption* option) {
  // Lost still gets through after a stop.
  if (m_stopped && timing != TriggerTiming::Lost) return false;
  bool any = false;
  // The |= does not short-circuit, so later talents get the offer even after one has accepted.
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
