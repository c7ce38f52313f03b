/*
 * Translates battle phases and star ratings into the animation, motion, result state and result
 * page that go with them. The methods are independent look-ups that hold no state. A phase or
 * rating without a case of its own gets an empty string or None, so callers have to expect that
 * answer.
 */
#include "battle/core/phases/cGamePhaseExpand.h"

#include "masterdata/quest/QuestData.h"

std::string cGamePhaseExpand::GetAnimationName(eGamePhase phase) {
  switch (phase) {
    case eGamePhase::Start: return "In";
    case eGamePhase::Victory: return "WinOut";
    case eGamePhase::Defeat: return "DefeatOut";
    default: return "";
  }
}

eBattleMotionData cGamePhaseExpand::GetPhaseAction(eGamePhase phase) {
  switch (phase) {
    case eGamePhase::Start: return eBattleMotionData::Start;
    case eGamePhase::Victory: return eBattleMotionData::Win;
    case eGamePhase::Defeat: return eBattleMotionData::Lose;
    default: return eBattleMotionData::None;
  }
}

std::string cGamePhaseExpand::GetResultState(eGamePhase phase) {
  switch (phase) {
    case eGamePhase::Victory: return "COMPLETE";
    case eGamePhase::Defeat: return "FAILURE";
    default: return "";
  }
}

eResultPagePrefabData cGamePhaseExpand::GetResultType(eGamePhase phase, const QuestData* questData) {
  switch (phase) {
    case eGamePhase::Victory:
      // Has to come first, as the tests below read the quest. Without quest data a win gets the
      // ordinary victory page.
      if (questData == nullptr) return eResultPagePrefabData::Victory;
      // The first kind that applies decides: a quest both endless and a training event gets the
      // endless page, so reordering these tests can change the result.
      if (questData->IsEndless()) return eResultPagePrefabData::EndlessVictory;
      if (questData->IsTrainingEvent()) return eResultPagePrefabData::TrainingEventVictory;
      if (questData->IsEveryoneKillEvent()) return eResultPagePrefabData::KillEventVictory;
      if (questData->IsDungeonAttack()) return eResultPagePrefabData::DungeonAttackVictory;
      return eResultPagePrefabData::Victory;
    // The quest is not looked at here, so a defeat has the same page for every quest and null is
    // fine.
    case eGamePhase::Defeat: return eResultPagePrefabData::Defeat;
    case eGamePhase::Result: return eResultPagePrefabData::Delegate;
    default: return eResultPagePrefabData::None;
  }
}

// Ratings 1 to 3 have a motion; others, such as 0 or 4, give None.
eBattleMotionData cGamePhaseExpand::GetEvaluationAction(int evaluation) {
  switch (evaluation) {
    case 1: return eBattleMotionData::EvaluationStar1;
    case 2: return eBattleMotionData::EvaluationStar2;
    case 3: return eBattleMotionData::EvaluationStar3;
    default: return eBattleMotionData::None;
  }
}
