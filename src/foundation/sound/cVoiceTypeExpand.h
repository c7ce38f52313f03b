#pragma once

#include <optional>

#include "foundation/voices/eVoiceType.h"

// When a unit may speak a voice kind.
class cVoiceTypeExpand {
 public:
  // What the rules read of a unit.
  struct UnitFacts {
    int level = 0;
    int maxAwakingCost = 0;
    int classRank = 0;
  };

  // A unit is anything that tells its Level(), MaxAwakingCost() and Rank(), as a player unit
  // does; none reads as no unit.
  template <class Unit>
  static bool CanPlay(eVoiceType param, const Unit* unit) {
    return CanPlay(param, FactsOf(unit));
  }
  template <class Unit>
  static eVoiceType CanPlayMaxHomeVoice(const Unit* unit) {
    return CanPlayMaxHomeVoice(FactsOf(unit));
  }
  static bool CanPlay(eVoiceType param, const std::optional<UnitFacts>& unit);
  static eVoiceType CanPlayMaxHomeVoice(const std::optional<UnitFacts>& unit);

 private:
  template <class Unit>
  static std::optional<UnitFacts> FactsOf(const Unit* unit) {
    if (unit == nullptr) return std::nullopt;
    return UnitFacts{unit->Level(), unit->MaxAwakingCost(), unit->Rank()};
  }
};
