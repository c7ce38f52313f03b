#pragma once

#include <string>

#include "battle/core/phases/eBattleMotionData.h"
#include "battle/core/phases/eGamePhase.h"
#include "battle/core/phases/eResultPagePrefabData.h"

class QuestData;

// The static phase tables other battle parts read.
class cGamePhaseExpand {
 public:
  // The header and footer animation state of the phase; empty when it has none.
  static std::string GetAnimationName(eGamePhase phase);
  static eBattleMotionData GetPhaseAction(eGamePhase phase);
  // The result text of the quest finish request; empty for a phase without a result.
  static std::string GetResultState(eGamePhase phase);
  // questData may be none.
  static eResultPagePrefabData GetResultType(eGamePhase phase, const QuestData* questData);
  // The star motion of an evaluation; None outside 1 to 3.
  static eBattleMotionData GetEvaluationAction(int evaluation);
};
