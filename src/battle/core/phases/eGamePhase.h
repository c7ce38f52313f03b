#pragma once

// The battle scene's phase.
enum class eGamePhase : int {
  None = 0,
  Start = 1,
  Main = 2,
  Victory = 3,
  Defeat = 4,
  Result = 5,
  Event = 6,
};
