#pragma once

#include <memory>

#include "battle/talents/actions/TalentAction.h"

// Actions that change the battlefield's layout while a battle runs: enemy entry groups, deploy
// points and the routes drawn from them, map placement objects and the player's zoom.

// 1056: opens entry group p0 and processes its entries in the same tick.
class TalentActionOpenEntryGroup : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionOpenEntryGroup"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  void ExecuteLateFunction() override;
};

// 1073: holds one main-phase step; the map offers no way to close an entry group.
class TalentActionCloseEntryGroup : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionCloseEntryGroup"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1078: switches map placement object p0 on (p1 non-zero) or off.
class TalentActionSetEnablePlacementObject : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionSetEnablePlacementObject"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1046: allows (p0 non-zero) or forbids the player's pinch zoom of the map view.
class TalentActionSetShrinkFlag : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionSetShrinkFlag"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};
