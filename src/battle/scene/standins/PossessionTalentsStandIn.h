#pragma once

// STAND-IN for the talent life cycle's registration of an ability's talents into an executor.
// An ability's talents are kept here by ability id as plain callbacks by trigger timing; each is
// registered into an executor at most once, so registering every tick does not stack, and is
// handed the offer (activate timing None) each time it is registered. The
// talent life-cycle issue replaces this file with the ability's own registration.

#include <vector>

#include "battle/units/standins/TalentStandIns.h"

class Ability;

class PossessionTalentsStandIn {
 public:
  // Gives the ability of that id a talent of that trigger timing.
  static void Add(int abilityId, TalentDefine::TriggerTiming trigger, TalentExecutor::TalentAction action);
  static void RegistExeTalentData(const Ability& ability, TalentExecutor& executor, TalentDefine::TriggerTiming timing,
                                  BattleObject* owner, BattleObject* guest, TalentOption* option);
};
