#include "battle/talents/actions/rewards/TreasureToasts.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace {

// The thread's shower; kept across resets of the statics, as the scene installs it at each start.
struct InstalledTreasureToastShower {
  TreasureToasts::Shower shower;
};

TreasureToasts::Shower& InstalledTreasureShower() { return engine::ThreadStatic<InstalledTreasureToastShower>().shower; }

}  // namespace

void TreasureToasts::Set(Shower shower) { InstalledTreasureShower() = std::move(shower); }

bool TreasureToasts::Show(int delayTicks, const std::string& message) {
  const Shower& shower = InstalledTreasureShower();
  return shower && shower(delayTicks, message);
}
