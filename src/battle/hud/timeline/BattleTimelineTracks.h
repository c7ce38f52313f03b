#pragma once

// Registers the battle HUD's own timeline tracks (fades and the result gauge) with the timeline runtime.
void RegisterBattleTimelineTracks();
