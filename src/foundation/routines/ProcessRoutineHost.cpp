/*
 * Keeps one registered behaviour in a resettable slot and starts routines on it, falling back to
 * CoroutineRunner's ownerless form when it is missing or inactive.
 */
#include "foundation/routines/ProcessRoutineHost.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace {
struct ProcessRoutineHostSlot {
  engine::Ref<engine::Behaviour> host;
};
engine::Ref<engine::Behaviour>& RegisteredProcessRoutineHost() {
  return engine::ResettableStatic<ProcessRoutineHostSlot>().host;
}
}  // namespace

engine::Ref<engine::Behaviour> ProcessRoutineHost::Active() {
  engine::Ref<engine::Behaviour> host = RegisteredProcessRoutineHost();
  // An inactive host stays registered and is found again once it is re-enabled.
  return host != nullptr && host->isActiveAndEnabled() ? host : nullptr;
}

std::shared_ptr<CoroutineRunner> ProcessRoutineHost::Run(engine::Routine routine) {
  if (engine::Ref<engine::Behaviour> host = Active()) return CoroutineRunner::Run(std::move(routine), host);
  return CoroutineRunner::Run(std::move(routine));
}

void ProcessRoutineHost::Register(engine::Ref<engine::Behaviour> host) { RegisteredProcessRoutineHost() = host; }

void ProcessRoutineHost::Unregister(const engine::Behaviour* host) {
  // The check keeps a host that leaves late from clearing one registered after it.
  if (RegisteredProcessRoutineHost().get() == host) RegisteredProcessRoutineHost() = nullptr;
}
