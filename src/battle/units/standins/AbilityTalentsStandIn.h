#pragma once

// STAND-IN for an ability as a hit's ability list offers it: plain talents by trigger timing,
// each registered into an executor at most once. The abilities issue replaces this file.

#include <vector>

#include "battle/units/standins/TalentStandIns.h"

class AbilityTalentsStandIn {
 public:
  void Add(TalentDefine::TriggerTiming trigger, TalentExecutor::TalentAction action) {
    m_talents.push_back({trigger, std::move(action), TalentExecutor::NewTalentKey()});
  }
  void RegistExeTalent(TalentExecutor& executor, TalentDefine::TriggerTiming trigger) {
    for (const auto& talent : m_talents) {
      if (talent.trigger == trigger) executor.AddOnce(talent.key, talent.action);
    }
  }

 private:
  struct Talent {
    TalentDefine::TriggerTiming trigger;
    TalentExecutor::TalentAction action;
    int key = 0;
  };
  std::vector<Talent> m_talents;
};
