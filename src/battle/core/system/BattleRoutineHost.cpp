#include "battle/core/system/BattleRoutineHost.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace {

// The thread's host; kept across resets of the statics, as the scene names it at each start.
struct BattleRoutineHostSlot {
  BattleRoutineHost::Host host;
};

}  // namespace

std::shared_ptr<CoroutineRunner> BattleRoutineHost::Run(engine::Routine routine) {
  const Host& host = engine::ThreadStatic<BattleRoutineHostSlot>().host;
  if (host) return host(std::move(routine));
  return CoroutineRunner::Run(std::move(routine));
}

void BattleRoutineHost::Set(Host host) { engine::ThreadStatic<BattleRoutineHostSlot>().host = std::move(host); }
