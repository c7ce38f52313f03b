// STAND-IN for the talent registry of battle objects (abilities, given and added talents): the
// object keeps plain talents by trigger timing. The battle-object talents issue replaces this file.

#include "battle/units/objects/BattleObject.h"

void BattleObject::AddTalentStandIn(TalentDefine::TriggerTiming trigger, TalentExecutor::TalentAction action) {
  if (action) m_talentStandIns.push_back({trigger, std::move(action), TalentExecutor::NewTalentKey()});
}

TalentExecutor BattleObject::ExecuteInstantTalent(TalentDefine::TriggerTiming trigger, BattleObject* guest,
                                                  TalentDefine::ActivateTiming timing, TalentOption* option) {
  TalentExecutor instant;
  for (const auto& talent : m_talentStandIns) {
    if (talent.trigger == trigger) instant.Add(talent.action);
  }
  instant.Action(timing, this, guest, option);
  return instant;
}

void BattleObject::RequestInstantTalent(TalentDefine::TriggerTiming trigger, BattleObject* guest,
                                        const TalentOption* option, TalentDefine::ActivateTiming activateTiming,
                                        BattleObject* executeObject) {
  std::optional<TalentOption> copy;
  if (option != nullptr) copy = *option;
  if (executeObject == nullptr) {
    ExecuteInstantTalent(trigger, guest, activateTiming, copy ? &*copy : nullptr);
    return;
  }
  executeObject->m_lateInstantTalentQueue.push_back(
      {trigger, engine::Ref<BattleObject>(this), engine::Ref<BattleObject>(guest), std::move(copy), activateTiming});
}

void BattleObject::RegistExeTalent(TalentExecutor& executor, TalentDefine::TriggerTiming trigger) {
  // A talent is registered once per executor; later offers find it there.
  for (const auto& talent : m_talentStandIns) {
    if (talent.trigger == trigger) executor.AddOnce(talent.key, talent.action);
  }
  // Requests queued on this object run now, in order; a request whose owner is gone is dropped.
  std::vector<InstantTalentData> queue;
  queue.swap(m_lateInstantTalentQueue);
  for (auto& request : queue) {
    if (request.Owner == nullptr) continue;
    request.Owner->ExecuteInstantTalent(request.Timing, request.Guest.get(), request.ActivateTiming,
                                        request.Option ? &*request.Option : nullptr);
  }
}
