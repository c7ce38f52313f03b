#pragma once

#include <memory>

#include "foundation/sound/SoundManager.h"
#include "foundation/voices/eVoiceType.h"

class DeckData;

// Deck operations that build the battle data of the deck's units.
class DeckDataUtil {
 public:
  // The levels of the deck's possessed units summed and divided by their number (integer
  // division); 0 when the deck holds none.
  static int GetAvgLevel(const DeckData& deckData);
  // Plays a voice of kind type of one of the deck's units, picked uniformly with the shared
  // generator (not the battle's). None when the deck has no unit, the unit is not held (logged)
  // or no sound manager is there.
  static std::shared_ptr<cSoundPlayer> PlayVoiceAtRandom(const DeckData& deckData, eVoiceType type,
                                                         SoundManager::EndCallBack endCallBack = nullptr);
};
