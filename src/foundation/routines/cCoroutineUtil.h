#pragma once

#include "engine/tasks/Routine.h"

class cCoroutineUtil {
 public:
  // One routine that runs `routine` to its end with every nested routine run in place, so the
  // result yields only plain waits to whoever hosts it. Stopping the result stops the nested
  // routine being run, then the outer one. An empty routine ends at once.
  static engine::Routine ExtractCoroutine(engine::Routine routine);
};
