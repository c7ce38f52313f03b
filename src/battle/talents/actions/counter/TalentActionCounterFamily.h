#pragma once

#include "battle/talents/actions/TalentAction.h"
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"

// Small actions around the counters that trigger conditions read, talents given to other
// objects, the fixed target order of an attack and talents that only carry parameters.

// 1008: the talents of the group that carry the give index p0 become a talent buff of
// duration p1 on the buff targets.
class TalentActionAddTalent : public TalentActionAddBuff {
 public:
  const char* ClassName() const override { return "TalentActionAddTalent"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1108: the owner's existence time, on the object and in its statistics, starts again.
class TalentActionResetExistenceTime : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionResetExistenceTime"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1109: the owner's attack count, on the object and in its statistics.
class TalentActionResetAttackCount : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionResetAttackCount"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1110: the owner's destroy count, on the object and in its statistics.
class TalentActionResetDestroyCount : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionResetDestroyCount"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1128: adds p0 (which may be negative) to the owner's private counter.
class TalentActionPlusPrivateGeneralCounter : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionPlusPrivateGeneralCounter"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1129: takes p0 from the owner's private counter, never below 0; on an attack it waits for the
// attack's end.
class TalentActionMinusPrivateGeneralCounter : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionMinusPrivateGeneralCounter"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1125: a talent that only holds parameters for other talents to read; it never runs.
class TalentActionExternalParam : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionExternalParam"; }
  int ParamRequiredCount() const override { return 1; }
  TalentDefine::TriggerTiming ManualTriggerTiming() const override { return TalentDefine::TriggerTiming::None; }
  TalentDefine::TriggerTiming PassiveTriggerTiming() const override { return TalentDefine::TriggerTiming::None; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// Buff type 75: the attack's sort configuration is fixed while the buff lasts; set off by an
// attack it takes effect at the attack's end.
class TalentActionSortConfigFixed : public TalentActionAddParamBuff {
 public:
  const char* ClassName() const override { return "TalentActionSortConfigFixed"; }
  TalentDefine::ActivateTiming GetActivateTiming(TalentDefine::TriggerTiming triggerTiming) const override;
};
