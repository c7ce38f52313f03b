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

// 1077: every deploy point marks its routes of id p0 hidden (p1 non-zero) or shown.
class TalentActionPlayerRouteHide : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionPlayerRouteHide"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1037: deploy point p0 runs its own hide (p1 non-zero) or show routine.
class TalentActionChangeHideSummonPoint : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionChangeHideSummonPoint"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1122: while the talent holds, the deploy points tagged p0 are kept out and the owner shows its
// keep-out icon, with number p1 in number colour p2 over picture colour p3; the release plays
// sound p4.
class TalentActionKeepOutSummonPoint : public TalentAction {
 public:
  static constexpr int ReleaseEffectId = 30016;
  const char* ClassName() const override { return "TalentActionKeepOutSummonPoint"; }
  int ParamRequiredCount() const override { return 1; }
  int ExtraEffectIndex() const override { return ReleaseEffectId; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1038: connections from deploy point p0 to each point of p1, and back when p2 is on.
class TalentActionAddSummonPointEdge : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionAddSummonPointEdge"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};
