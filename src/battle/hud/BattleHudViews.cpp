#include "battle/hud/BattleHudViews.h"

#include "battle/hud/TimeLimitText.h"
#include "battle/hud/flytext/FlyTextObjectLane.h"
#include "battle/hud/points/BattleMarkViews.h"

void BattleHudViews::InstallForBattle() {
  BattleMarkViews::Install();
  FlyText::ObjectLane::Install();
}

void BattleHudViews::ShowTimeLimit(GameTimeLimitCounter& counter) { TimeLimitText::Show(counter); }
