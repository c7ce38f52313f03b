#pragma once

#include "battle/talents/actions/TalentAction.h"

// The actions on the deploy-point economy and the standby lists: points added, the natural
// recovery switched and sped up, deploy costs changed by condition, the summon cost and sortie
// count at organisation, the evacuation refund, a lost unit sent back with a shortened wait, a
// death treated as an evacuation, and units and boms added to or taken from the standby list.
// Several only add to the option their caller passes and folds.

// 1005: deploy points added at once, shown on the target.
class TalentActionAddCost : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionAddCost"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1028: the deploy cost of the standby units this talent's condition picks changes while it lasts.
class TalentActionCostChange : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionCostChange"; }
  int ParamRequiredCount() const override { return 1; }
  bool IsConditionCheck() const override { return false; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1003: the natural recovery runs at another speed while it lasts.
class TalentActionCostRecoverySpeedChange : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionCostRecoverySpeedChange"; }
  int ParamRequiredCount() const override { return 2; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1096: p0 = 0 (or absent) stops the natural recovery, any other value lets it run.
class TalentActionCostNaturalRecoverySwitch : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionCostNaturalRecoverySwitch"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// Base of the two organisation-time actions: raised by the Organize trigger only.
class TalentActionOrganizeBase : public TalentAction {
 public:
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::Organize; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
};

// 1082: the unit's summon cost changes by p0.
class TalentActionChangeSummonCost : public TalentActionOrganizeBase {
 public:
  const char* ClassName() const override { return "TalentActionChangeSummonCost"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1098: the unit's deployment does not count as a sortie.
class TalentActionSortieExemption : public TalentActionOrganizeBase {
 public:
  const char* ClassName() const override { return "TalentActionSortieExemption"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1001: the evacuation refund value.
class TalentActionChangeEvacuateRate : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionChangeEvacuateRate"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1032: the unit's death is handled as an evacuation.
class TalentActionTreatedEvacuate : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionTreatedEvacuate"; }
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::Dead; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::Dead; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1015: a lost unit goes back to its standby list, its wait shortened by the folded shortening.
class TalentActionReSortie : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionReSortie"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::Lost; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;

  // The wait of a unit put back: the full wait below a shortening of 1, else its remaining share.
  static int ReSortieWait(int wait, int shortening);
};

// 1080: shortens a re-sortie wait by p0 percent (the largest shortening wins).
class TalentActionReSortieTimeShortening : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionReSortieTimeShortening"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::Lost; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1002: kept for its timing only; executing it does nothing.
class TalentActionDestroyGetCost : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionDestroyGetCost"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1095: a generated unit of card p0 joins the standby list.
class TalentActionAddStandbyPlayer : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionAddStandbyPlayer"; }
  int ParamRequiredCount() const override { return 1; }
  int ExtraPlayerIndex() const override { return GetParam(0); }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1099: the bom of card p0 joins the standby list.
class TalentActionAddBom : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionAddBom"; }
  int ParamRequiredCount() const override { return 1; }
  int ExtraBomIndex() const override { return GetParam(0); }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1100: the bom leaves the main standby list.
class TalentActionRemoveBom : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionRemoveBom"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};
