#include "battle/core/tutorial/BattleTutorial.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace {

// The thread's tutorial; kept across resets of the statics, as the scene installs it at each start.
struct InstalledBattleTutorial {
  std::shared_ptr<BattleTutorial> tutorial;
};

std::shared_ptr<BattleTutorial>& InstalledTutorial() { return engine::ThreadStatic<InstalledBattleTutorial>().tutorial; }

}  // namespace

void BattleTutorial::Set(std::shared_ptr<BattleTutorial> tutorial) { InstalledTutorial() = std::move(tutorial); }

BattleTutorial* BattleTutorial::Current() { return InstalledTutorial().get(); }
