#include "battle/units/objects/FlyTextRecord.h"

#include "engine/core/StaticReset.h"

namespace FlyText {

namespace {

// The thread's maker; kept across resets of the statics, as the scene installs it at each start.
struct InstalledLaneMaker {
  Lanes::Maker maker;
};

Lanes::Maker& InstalledMaker() { return engine::ThreadStatic<InstalledLaneMaker>().maker; }

}  // namespace

void Lanes::Set(Maker maker) { InstalledMaker() = std::move(maker); }

std::unique_ptr<Lane> Lanes::Make(BattleObject& object) {
  const Maker& maker = InstalledMaker();
  return maker ? maker(object) : nullptr;
}

}  // namespace FlyText
