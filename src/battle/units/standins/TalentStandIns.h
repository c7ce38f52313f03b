#pragma once

// STAND-IN for talents that battle objects and abilities still hold as plain callbacks: a talent
// data whose activation hands every activate timing to its callback, which decides for itself
// whether the timing is its own. The talent engine itself is real (battle/talents), and battle
// objects and abilities hold their talents in their talent registry; only tests add these.

#include <functional>

#include "battle/talents/actions/TalentOption.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/lifecycle/TalentExecutor.h"

class BattleObject;

class TalentCallbackStandIn : public TalentData {
 public:
  using Callback =
      std::function<void(TalentDefine::ActivateTiming, BattleObject* owner, BattleObject* guest, TalentOption* option)>;

  explicit TalentCallbackStandIn(Callback callback) : m_callback(std::move(callback)) {}

  bool Action(TalentDefine::ActivateTiming activateTiming, BattleObject* owner, BattleObject* guest,
              TalentOption* option) override {
    if (!m_callback) return false;
    m_callback(activateTiming, owner, guest, option);
    return true;
  }

 private:
  Callback m_callback;
};
