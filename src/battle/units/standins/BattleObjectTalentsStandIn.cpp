// STAND-IN for the talent registry of battle objects (abilities, given and added talents): the
// object keeps plain callback talents by trigger timing. The battle-object talents issue replaces this file.

#include "battle/units/objects/BattleObject.h"

void BattleObject::AddTalentStandIn(TalentDefine::TriggerTiming trigger, TalentCallbackStandIn::Callback action) {
  if (action) m_talentStandIns.push_back({trigger, std::make_shared<TalentCallbackStandIn>(std::move(action))});
}

void BattleObject::RegistExeTalent(TalentExecutor& executor, TalentDefine::TriggerTiming trigger) {
  // A talent is taken up once per executor; later offers find it there.
  for (const auto& talent : m_talentStandIns) {
    if (talent.trigger == trigger) executor.Add(talent.data);
  }
}
