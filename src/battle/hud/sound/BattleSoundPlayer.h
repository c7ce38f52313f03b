#pragma once

#include <memory>

#include "battle/units/objects/BattleSounds.h"

class cSoundPlayer;

// Plays what the battle lets be heard through the sound manager: the units' voices (one at a time
// for each unit) and the sound effects.
class BattleSoundPlayer final : public BattleSounds::Listener {
 public:
  // Installed at each battle start.
  static void Install();
  // The voice the object is playing now; none when it is silent.
  static std::shared_ptr<cSoundPlayer> PlayingVoice(const BattleObject& object);

  std::unique_ptr<BattleSounds::Voice> MakeVoice(BattleObject& object) override;
  void Se(int seId) override;
};
