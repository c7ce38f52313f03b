#include "battle/talents/actions/talk/BattleTalkStage.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace {

// The thread's stage; kept across resets of the statics, as the scene installs it at each start.
struct InstalledBattleTalkStage {
  std::shared_ptr<BattleTalkStage> stage;
};

std::shared_ptr<BattleTalkStage>& InstalledTalkStage() { return engine::ThreadStatic<InstalledBattleTalkStage>().stage; }

}  // namespace

void BattleTalkStage::Set(std::shared_ptr<BattleTalkStage> stage) { InstalledTalkStage() = std::move(stage); }

BattleTalkStage* BattleTalkStage::Current() { return InstalledTalkStage().get(); }
