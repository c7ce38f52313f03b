#include "battle/hud/windows/cReplayPausePage.h"

#include <utility>

#include "battle/core/system/GameSystem.h"
#include "battle/hud/windows/BattlePauseWindows.h"

void cReplayPausePage::Setup(std::function<void()> onRetireAction) {
  onRetire = std::move(onRetireAction);
  AddFinishCloseFunction([] { GameSystem::Instance()->Resume(); });
}

void cReplayPausePage::OnReplayResume() { Close(); }

void cReplayPausePage::OnReplayFinish() {
  BattlePauseWindows::ResumeAtNormalSpeed();
  // Not closed here: the scene change the action starts closes every page.
  if (onRetire) onRetire();
}
