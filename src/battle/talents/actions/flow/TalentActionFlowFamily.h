#pragma once

#include <functional>
#include <memory>

#include "battle/talents/actions/TalentAction.h"

// The actions that steer the course of the battle: the opening motion, holding the battle for a
// number of frames, a sudden win or loss and the two time limits. Executing any of them only
// registers its main-phase function; the work happens in the next run, while the battle is held.
class TalentActionFlowBase : public TalentAction {
 public:
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1041: holds the run for param 0 frames.
class TalentActionWaitGame : public TalentActionFlowBase {
 public:
  const char* ClassName() const override { return "TalentActionWaitGame"; }
  int ParamRequiredCount() const override { return 1; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1054: wins the battle (or calls the next wave group) at the close of the run.
class TalentActionSuddenlyWin : public TalentActionFlowBase {
 public:
  const char* ClassName() const override { return "TalentActionSuddenlyWin"; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1055: loses the battle at the close of the run.
class TalentActionSuddenlyLose : public TalentActionFlowBase {
 public:
  const char* ClassName() const override { return "TalentActionSuddenlyLose"; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1062: plays the start motion and waits for its end.
class TalentActionStartPhase : public TalentActionFlowBase {
 public:
  const char* ClassName() const override { return "TalentActionStartPhase"; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// Base of the two time limits: param 0 ticks on the battle's counter, whose finish registers a
// further run that sets the win or lose flag.
class TalentActionSetTimeLimitBase : public TalentActionFlowBase {
 public:
  int ParamRequiredCount() const override { return 1; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;

 protected:
  virtual bool IsWin() const = 0;
};

// 1067: the time limit that wins.
class TalentActionSetTimeLimitWin : public TalentActionSetTimeLimitBase {
 public:
  const char* ClassName() const override { return "TalentActionSetTimeLimitWin"; }

 protected:
  bool IsWin() const override { return true; }
};

// 1068: the time limit that loses.
class TalentActionSetTimeLimitLose : public TalentActionSetTimeLimitBase {
 public:
  const char* ClassName() const override { return "TalentActionSetTimeLimitLose"; }

 protected:
  bool IsWin() const override { return false; }
};
