#pragma once

#include <optional>

#include "foundation/sound/eVoiceType.h"

class PlayerData;

// When a unit may speak a voice kind.
class cVoiceTypeExpand {
 public:
  // What the rules read of a unit.
  struct UnitFacts {
    int level = 0;
    int maxAwakingCost = 0;
    int classRank = 0;
  };

  static bool CanPlay(eVoiceType param, const PlayerData* playerData);
  static eVoiceType CanPlayMaxHomeVoice(const PlayerData* playerData);
  static bool CanPlay(eVoiceType param, const std::optional<UnitFacts>& unit);
  static eVoiceType CanPlayMaxHomeVoice(const std::optional<UnitFacts>& unit);

 private:
  static std::optional<UnitFacts> FactsOf(const PlayerData* playerData);
};
