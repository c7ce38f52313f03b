/*
 * Keeps one shared list of callbacks, each tied to an ability id and a trigger timing.
 * Registration walks the list, gives the matching entries to the executor and runs each of them on
 * the spot.
 */
#include "battle/scene/standins/PossessionTalentsStandIn.h"

#include <memory>
#include <vector>

#include "account/units/talents/Ability.h"
#include "engine/core/StaticReset.h"

namespace {

struct PossessionTalent {
  int abilityId;
  TalentDefine::TriggerTiming trigger;
  std::shared_ptr<TalentCallbackStandIn> data;
};

std::vector<PossessionTalent>& Talents() {
  // Allocated once and not deleted, so the pointer held by the reset stays valid; a reset empties
  // the list but keeps the vector.
  static std::vector<PossessionTalent>* talents = [] {
    auto* t = new std::vector<PossessionTalent>();
    engine::RegisterStaticReset([t] { t->clear(); });
    return t;
  }();
  return *talents;
}

}  // namespace

void PossessionTalentsStandIn::Add(int abilityId, TalentDefine::TriggerTiming trigger,
                                   TalentCallbackStandIn::Callback action) {
  // An empty callback is dropped. The shared pointer means that repeated registrations hand out
  // the same talent object, not a new one.
  if (action) Talents().push_back({abilityId, trigger, std::make_shared<TalentCallbackStandIn>(std::move(action))});
}

void PossessionTalentsStandIn::RegistExeTalentData(const Ability& ability, TalentExecutor& executor,
                                                   TalentDefine::TriggerTiming timing, BattleObject* owner,
                                                   BattleObject* guest, TalentOption* option) {
  for (const PossessionTalent& talent : Talents()) {
    if (talent.abilityId != ability.Data().id || talent.trigger != timing) continue;
    executor.Add(talent.data);
    // What the engine runs when a talent is offered: here the talent sees the offer itself.
    talent.data->Action(TalentDefine::ActivateTiming::None, owner, guest, option);
  }
}
