/*
 * Starts battle routines through an installed host function, or directly on CoroutineRunner while
 * none is set.
 */
#include "battle/scene/system/BattleRoutineHost.h"

#include <utility>

std::shared_ptr<CoroutineRunner> BattleRoutineHost::Run(engine::Routine routine) {
  if (sHost) return sHost(std::move(routine));
  return CoroutineRunner::Run(std::move(routine));
}

// Setting an empty host brings the fallback back.
void BattleRoutineHost::Set(Host host) { sHost = std::move(host); }
