#pragma once

// STAND-IN for the battle parts not built yet: the deploy figures' animation speed and the
// target-info notice (nothing adjusted, nothing told). Everything else is the real BattleSceneParts.
// The battle HUD issue takes these two out.

#include "battle/hud/BattleSceneParts.h"

class BattleScenePartsStandIn : public BattleSceneParts {
 public:
  void AdjustCharacterSpeed() override {}
  void SetTargetInfoActiveChanged(std::function<void(bool)>) override {}
};
