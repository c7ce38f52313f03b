// Plain callback talents of a battle object, kept by trigger timing and offered beside its
// registered talents (abilities, given and added talents); only tests add them.

#include "battle/units/objects/BattleObject.h"

void BattleObject::AddTalentStandIn(TalentDefine::TriggerTiming trigger, TalentCallbackStandIn::Callback action) {
  if (!action) return;
  m_talentStandIns.push_back({trigger, std::make_shared<TalentCallbackStandIn>(std::move(action))});
  NoteOfferExtras();
}

bool BattleObject::RegistExeTalentStandIns(TalentExecutor& executor, TalentDefine::TriggerTiming trigger,
                                           BattleObject* owner, BattleObject* guest, TalentOption* option) {
  // A talent is taken up once per executor; later offers find it there.
  bool any = false;
  for (const auto& talent : m_talentStandIns) {
    if (talent.trigger != trigger) continue;
    any = true;
    if (executor.Add(talent.data)) talent.data->Action(TalentDefine::ActivateTiming::Instant, owner, guest, option);
  }
  return any;
}
