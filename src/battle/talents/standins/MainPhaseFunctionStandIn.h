#pragma once

// STAND-IN for the battle scene's main-phase function records, as talent actions hand them over:
// the simultaneous pattern, the record a run hands to the function, and the registration. The
// battle-loop issue replaces this file with its own.

#include <functional>

#include "engine/tasks/Routine.h"

enum class eSimultaneousPattern : int { Single = 0, SingleAllWait = 1, Concurrent = 2, Separation = 3 };

struct MainPhaseFunctionData {
  int index = 0;
};

struct RegisterMainPhaseFunction {
  eSimultaneousPattern pattern = eSimultaneousPattern::Single;
  std::function<engine::Routine(MainPhaseFunctionData)> function;
};
