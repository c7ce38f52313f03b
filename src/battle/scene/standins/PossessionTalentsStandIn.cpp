#include "battle/scene/standins/PossessionTalentsStandIn.h"

#include "account/units/talents/Ability.h"
#include "engine/core/StaticReset.h"

namespace {

struct Talent {
  int abilityId;
  TalentDefine::TriggerTiming trigger;
  TalentExecutor::TalentAction action;
  int key;
};

std::vector<Talent>& Talents() {
  static std::vector<Talent>* talents = [] {
    auto* t = new std::vector<Talent>();
    engine::RegisterStaticReset([t] { t->clear(); });
    return t;
  }();
  return *talents;
}

}  // namespace

void PossessionTalentsStandIn::Add(int abilityId, TalentDefine::TriggerTiming trigger,
                                   TalentExecutor::TalentAction action) {
  Talents().push_back({abilityId, trigger, std::move(action), TalentExecutor::NewTalentKey()});
}

void PossessionTalentsStandIn::RegistExeTalentData(const Ability& ability, TalentExecutor& executor,
                                                   TalentDefine::TriggerTiming timing, BattleObject* owner,
                                                   BattleObject* guest, TalentOption* option) {
  for (const Talent& talent : Talents()) {
    if (talent.abilityId != ability.Data().id || talent.trigger != timing) continue;
    executor.AddOnce(talent.key, talent.action);
    // What the engine runs when a talent is offered: here the talent sees the offer itself.
    if (talent.action) talent.action(TalentDefine::ActivateTiming::None, owner, guest, option);
  }
}
