/*
 * Installs the HUD's marks, text lanes and sound player into the battle's hooks, and passes the
 * time limit's counter on to its text.
 */
#include "battle/hud/BattleHudViews.h"

#include "battle/hud/TimeLimitText.h"
#include "battle/hud/flytext/FlyTextObjectLane.h"
#include "battle/hud/points/BattleMarkViews.h"
#include "battle/hud/sound/BattleSoundPlayer.h"

void BattleHudViews::InstallForBattle() {
  BattleMarkViews::Install();
  FlyText::ObjectLane::Install();
  BattleSoundPlayer::Install();
}

void BattleHudViews::ShowTimeLimit(GameTimeLimitCounter& counter) { TimeLimitText::Show(counter); }
