/*
 * Decides by level, awaking cost and class rank which voice kinds a unit may speak; no unit means
 * no voice, except for the Home_3 fallback.
 */
#include "foundation/sound/cVoiceTypeExpand.h"

bool cVoiceTypeExpand::CanPlay(eVoiceType param, const std::optional<UnitFacts>& unit) {
  if (!unit) return false;
  switch (param) {
    case eVoiceType::HomeLevelUp_1: return unit->level > 19;
    case eVoiceType::HomeLevelUp_2: return unit->level > 39;
    case eVoiceType::HomeLevelUp_3: return unit->level > 59;
    case eVoiceType::LevelUp_1: return unit->level > 29;
    case eVoiceType::AwakingAbility: return unit->maxAwakingCost > 0;
    case eVoiceType::ClassChange: return unit->classRank > 0;
    default: return true;
  }
}

// Checked from the highest level down, so the first match wins: level 45 fails 60 and gives
// HomeLevelUp_2.
eVoiceType cVoiceTypeExpand::CanPlayMaxHomeVoice(const std::optional<UnitFacts>& unit) {
  if (!unit) return eVoiceType::Home_3;
  if (unit->level > 59) return eVoiceType::HomeLevelUp_3;
  if (unit->level >= 40) return eVoiceType::HomeLevelUp_2;
  if (unit->level >= 20) return eVoiceType::HomeLevelUp_1;
  return eVoiceType::Home_3;
}
