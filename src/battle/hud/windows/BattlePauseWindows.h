#pragma once

#include <functional>
#include <string>

#include "battle/scene/game/IBattleSceneParts.h"

// Opens the battle's pause windows from their templates. The battle is already suspended when
// these are called; a window whose template never arrives resumes it, so the battle never stays
// frozen under nothing.
class BattlePauseWindows {
 public:
  static void OpenPausePage(const std::string& prefabPath, IBattleSceneParts::PauseSetup setup, bool hideRetireForTutorial);
  static void OpenReplayPausePage(const std::string& prefabPath, std::function<void()> onLeave);
  // Every way out of the battle through these windows: clock running again, speed back to 1.
  static void ResumeAtNormalSpeed();
  static void RegisterTemplateTypes();
};
