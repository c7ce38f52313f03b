#pragma once

#include <string>

#include "battle/talents/actions/TalentAction.h"
#include "engine/core/Debug.h"

// NOT BUILT YET: an action whose effect the client does not have. The action is made, set up, gated
// and counted like any other, so talents carrying it behave correctly around it; its own effect only
// logs, once per action, that it is missing. Every named action has its effect today, so only the
// generated classes of an empty list (TalentActionsNotBuilt.h) would use it.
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
