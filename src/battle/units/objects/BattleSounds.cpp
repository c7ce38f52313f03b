#include "battle/units/objects/BattleSounds.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace BattleSounds {

namespace {

// The thread's listener; kept across resets of the statics, as the scene installs it at each start.
struct InstalledSoundListener {
  std::shared_ptr<Listener> listener;
};

std::shared_ptr<Listener>& InstalledListener() { return engine::ThreadStatic<InstalledSoundListener>().listener; }

}  // namespace

void Set(std::shared_ptr<Listener> listener) { InstalledListener() = std::move(listener); }

Listener* Installed() { return InstalledListener().get(); }

std::unique_ptr<Voice> MakeVoice(BattleObject& object) {
  Listener* listener = Installed();
  return listener != nullptr ? listener->MakeVoice(object) : nullptr;
}

void Se(int seId) {
  if (Listener* listener = Installed()) listener->Se(seId);
}

}  // namespace BattleSounds
