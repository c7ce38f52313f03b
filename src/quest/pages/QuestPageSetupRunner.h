#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"

// Runs a screen's set-up routine. A screen waits inactive until it is opened, and an inactive
// owner would never run it: the routine then runs on the scene's cover manager instead and, as
// every such task does, checks its screen at each step.
std::shared_ptr<CoroutineRunner> RunQuestPageSetup(engine::Routine routine, engine::Behaviour& owner);
