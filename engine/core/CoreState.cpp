#include "engine/core/CoreInternal.h"
#include "engine/core/StaticReset.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

namespace engine::detail {

namespace {
void ResetCore() {
  DestroyAllObjects();
  ResetRoutines();
  ResetTasks();
  ResetScenes();
  ResetLoop();
  ResetMainThread();
  Lifecycle::Reset();
  ResetObjects();
  ResetTime();
  ResetApplication();
  ResetDebug();
}
}  // namespace

void RegisterCoreState() {
  static const bool registered = [] {
    RegisterStaticReset(&ResetCore);
    return true;
  }();
  (void)registered;
}

}  // namespace engine::detail
