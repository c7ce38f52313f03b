#pragma once

#include "battle/scene/startup/IBattleHudViews.h"

// The HUD's marks (the keep-out face, the picked point) and its floating-text lanes.
class BattleHudViews final : public IBattleHudViews {
 public:
  void InstallForBattle() override;
};
