#pragma once

#include "battle/scene/startup/IBattleHudViews.h"

// The HUD's marks (the keep-out face, the picked point), its floating-text lanes and the time limit's
// text.
class BattleHudViews final : public IBattleHudViews {
 public:
  void InstallForBattle() override;
  void ShowTimeLimit(GameTimeLimitCounter& counter) override;
};
