/*
 * Gathers the registration of the fade, user gauge and player gauge tracks behind a single call.
 */
#include "battle/hud/timeline/BattleTimelineTracks.h"

#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "battle/hud/timeline/cTimelinePlayerGauge.h"
#include "battle/hud/timeline/cTimelineResultUserGauge.h"

void RegisterBattleTimelineTracks() {
  RegisterTimelineFadeTracks();
  RegisterTimelineResultUserGauge();
  RegisterTimelinePlayerGauge();
}
