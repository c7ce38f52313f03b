#pragma once

// STAND-IN for an ability as a hit's ability list offers it: plain callback talents by trigger
// timing, each taken up into an executor at most once. The abilities issue replaces this file.

#include <memory>
#include <vector>

#include "battle/units/standins/TalentStandIns.h"

class AbilityTalentsStandIn {
 public:
  void Add(TalentDefine::TriggerTiming trigger, TalentCallbackStandIn::Callback action) {
    m_talents.push_back({trigger, std::make_shared<TalentCallbackStandIn>(std::move(action))});
  }
  void RegistExeTalent(TalentExecutor& executor, TalentDefine::TriggerTiming trigger) {
    for (const auto& talent : m_talents) {
      if (talent.trigger == trigger) executor.Add(talent.data);
    }
  }

 private:
  struct Talent {
    TalentDefine::TriggerTiming trigger;
    std::shared_ptr<TalentCallbackStandIn> data;
  };
  std::vector<Talent> m_talents;
};
