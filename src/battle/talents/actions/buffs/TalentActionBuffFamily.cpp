#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"

using AT = TalentDefine::ActivateTiming;
using TT = TalentDefine::TriggerTiming;

AT TalentActionAddBuff::GetActivateTiming(TT triggerTiming) const {
  switch (triggerTiming) {
    case TT::Attack:
    case TT::BackAttack:
    case TT::Critical:
      return AT::BeforeCalcForAttacker;
    case TT::Block:
      return AT::BeforeCalcForBlocker;
    case TT::Sortie:
    case TT::Dead:
    case TT::SummonMatchAtter:
      return AT::Instant;
    default:
      return TalentAction::GetActivateTiming(triggerTiming);
  }
}
