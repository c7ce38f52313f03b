#include "foundation/routines/cCoroutineUtil.h"

#include <utility>

engine::Routine cCoroutineUtil::ExtractCoroutine(engine::Routine routine) {
  // The engine runs a yielded routine in place and resumes this one the moment it ends.
  if (routine.valid()) co_yield std::move(routine);
}
