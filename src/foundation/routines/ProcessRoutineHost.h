#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"

// The object that hosts, for the whole process, the routines that must outlive the objects that
// start them. The boot object registers itself as it wakes and leaves as it is destroyed.
class ProcessRoutineHost {
 public:
  // The registered host while it is active and enabled; none otherwise.
  static engine::Ref<engine::Behaviour> Active();
  // Runs a routine on the active host, or on the hidden host when there is none.
  static std::shared_ptr<CoroutineRunner> Run(engine::Routine routine);

  static void Register(engine::Ref<engine::Behaviour> host);
  // Leaves only when the host is the registered one.
  static void Unregister(const engine::Behaviour* host);
};
