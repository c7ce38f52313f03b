#pragma once

#include <string>

#include "battle/talents/actions/TalentAction.h"
#include "engine/core/Debug.h"

// NOT BUILT YET: the effect of an action family that a later step of the battle builds. The action
// is made, set up, gated and counted like any other, so talents carrying it behave correctly around
// it; its own effect only logs, once per action, that it is missing.
template <class Base>
class TalentActionNotBuiltYet : public Base {
 public:
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override {
    (void)owner, (void)guest, (void)option;
    if (m_loggedNotBuilt) return;
    m_loggedNotBuilt = true;
    engine::Debug::LogWarning(std::string(this->ClassName()) + " (talent type " + std::to_string(this->TalentType()) +
                              ") is not built yet; its effect is skipped");
  }

 private:
  bool m_loggedNotBuilt = false;
};
