#pragma once

// STAND-IN for the talent life cycle's registration of an ability's talents into an executor.
// An ability's talents are kept here by ability id as plain callback talents by trigger timing;
// each is taken up by an executor at most once, so registering every tick does not stack, and is
// handed the offer (activate timing None) each time it is registered. The talent registry of
// abilities replaces this file.

#include "battle/units/standins/TalentStandIns.h"

class Ability;

class PossessionTalentsStandIn {
 public:
  // Gives the ability of that id a talent of that trigger timing.
  static void Add(int abilityId, TalentDefine::TriggerTiming trigger, TalentCallbackStandIn::Callback action);
  static void RegistExeTalentData(const Ability& ability, TalentExecutor& executor, TalentDefine::TriggerTiming timing,
                                  BattleObject* owner, BattleObject* guest, TalentOption* option);
};
