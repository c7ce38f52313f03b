#pragma once

#include <functional>
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"

// Where the rules run the routines that must outlive the objects that start them (a kill counted
// after a unit's death, a treasure box made while its point lands). The battle scene names the
// host when it starts; without one the routine runs on the hidden host of the process.
class BattleRoutineHost {
 public:
  using Host = std::function<std::shared_ptr<CoroutineRunner>(engine::Routine)>;

  // The screen the battle is laid out for, in canvas units: off-screen places are told by it.
  static constexpr engine::Vector2 ViewSize{1280.f, 720.f};

  static std::shared_ptr<CoroutineRunner> Run(engine::Routine routine);
  // Replaces the calling thread's host (none: the hidden host).
  static void Set(Host host);
};
