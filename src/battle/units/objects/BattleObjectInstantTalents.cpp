// Instant talents of battle objects: run in a throw-away executor that the caller may run at
// further activate timings, or requested to run on another object at its next registration.

#include "battle/units/objects/BattleObject.h"

TalentExecutor BattleObject::ExecuteInstantTalentExecutor(TalentDefine::TriggerTiming trigger, BattleObject* guest,
                                                          TalentOption* option,
                                                          TalentDefine::ActivateTiming activateTiming) {
  TalentExecutor executor{TalentExecutor::OneOff{}};
  if (activateTiming == TalentDefine::ActivateTiming::None) {
    // Taken up with the option: the talents act at Instant as they are taken up, and only then.
    RegistExeTalentData(executor, trigger, this, guest, option);
  } else {
    RegistExeTalentData(executor, trigger, this, guest, nullptr);
    executor.Action(activateTiming, this, guest, option);
  }
  return executor;
}

void BattleObject::ExecuteInstantTalent(TalentDefine::TriggerTiming trigger, BattleObject* guest,
                                        TalentDefine::ActivateTiming timing, TalentOption* option) {
  ExecuteInstantTalentExecutor(trigger, guest, option, timing);
}

void BattleObject::RequestInstantTalent(TalentDefine::TriggerTiming trigger, BattleObject* guest, const TalentOption* option,
                                        TalentDefine::ActivateTiming activateTiming, BattleObject* executeObject) {
  std::optional<TalentOption> copy;
  if (option != nullptr) copy = *option;
  if (executeObject == nullptr) {
    ExecuteInstantTalentExecutor(trigger, guest, copy ? &*copy : nullptr, activateTiming);
    return;
  }
  executeObject->m_lateInstantTalentQueue.push_back(
      {trigger, engine::Ref<BattleObject>(this), engine::Ref<BattleObject>(guest), std::move(copy), activateTiming});
  executeObject->NoteOfferExtras();
}

void BattleObject::RunLateInstantTalents() {
  // Requests queued while these run wait for the next registration; a request whose owner is
  // gone is dropped.
  if (m_lateInstantTalentQueue.empty()) return;
  std::vector<InstantTalentData> queue;
  queue.swap(m_lateInstantTalentQueue);
  for (auto& request : queue) {
    if (request.Owner == nullptr) continue;
    request.Owner->ExecuteInstantTalentExecutor(request.Timing, request.Guest.get(),
                                                request.Option ? &*request.Option : nullptr, request.ActivateTiming);
  }
  NoteOfferExtras();
}
