// STAND-IN for the talent registry of battle objects (abilities, given and added talents): the
// object keeps plain talents by trigger timing. The battle-object talents issue replaces this file.

#include "battle/units/objects/BattleObject.h"

void BattleObject::AddTalentStandIn(TalentDefine::TriggerTiming trigger, TalentExecutor::TalentAction action) {
  if (action) m_talentStandIns.push_back({trigger, std::move(action), TalentExecutor::NewTalentKey()});
}

void BattleObject::ExecuteInstantTalent(TalentDefine::TriggerTiming trigger, BattleObject* guest,
                                        TalentDefine::ActivateTiming timing, TalentOption* option) {
  TalentExecutor instant;
  for (const auto& talent : m_talentStandIns) {
    if (talent.trigger == trigger) instant.Add(talent.action);
  }
  instant.Action(timing, this, guest, option);
}

void BattleObject::RegistExeTalent(TalentExecutor& executor, TalentDefine::TriggerTiming trigger) {
  // A talent is registered once per executor; later offers find it there.
  for (const auto& talent : m_talentStandIns) {
    if (talent.trigger == trigger) executor.AddOnce(talent.key, talent.action);
  }
}
