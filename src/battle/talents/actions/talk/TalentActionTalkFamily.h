#pragma once

#include <memory>

#include "battle/talents/actions/TalentAction.h"

// The actions that interrupt the battle for the player: a story in the middle of the battle, a
// help window, a message popup, a tutorial message chain and the tutorial's button cover. All
// but the two cover actions hold the battle through a main-phase function until they end.
class TalentActionTalkBase : public TalentAction {
 public:
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1043: plays the other-story p0 and the stories its next ids chain to, in one story run.
class TalentActionCallTalkEvent : public TalentActionTalkBase {
 public:
  // A chain longer than this is taken to loop back on itself.
  static constexpr int MaxChainLength = 100;
  const char* ClassName() const override { return "TalentActionCallTalkEvent"; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1047: a popup with the text of message key p0 and an OK button; it shows in replays too.
class TalentActionPopupGameWindow : public TalentActionTalkBase {
 public:
  const char* ClassName() const override { return "TalentActionPopupGameWindow"; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1091: the help window of help record p0, with the battle suspended while it is open.
class TalentActionOpenHelpWindow : public TalentActionTalkBase {
 public:
  const char* ClassName() const override { return "TalentActionOpenHelpWindow"; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1112: the tutorial message chain that starts at message p0.
class TalentActionTutorialMessage : public TalentActionTalkBase {
 public:
  const char* ClassName() const override { return "TalentActionTutorialMessage"; }
  engine::Routine ExecuteFunction(std::shared_ptr<MainPhaseFunctionData> data) override;
};

// 1093: shapes the tutorial's button cover for cover p0 and shows it.
class TalentActionTutorialButtonCoverEnable : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionTutorialButtonCoverEnable"; }
  int ParamRequiredCount() const override { return 1; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};

// 1094: hides the tutorial's button cover.
class TalentActionTutorialButtonCoverDisable : public TalentAction {
 public:
  const char* ClassName() const override { return "TalentActionTutorialButtonCoverDisable"; }
  void ActExecute(BattleObject* owner, BattleObject* guest, TalentOption* option) override;
};
