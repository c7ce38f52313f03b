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

namespace {
// Made once per thread: that thread's reset list gets the core reset.
struct CoreStateRegistration {
  CoreStateRegistration() { RegisterStaticReset(&ResetCore); }
};
}  // namespace

void RegisterCoreState() { (void)ThreadStatic<CoreStateRegistration>(); }

}  // namespace engine::detail
