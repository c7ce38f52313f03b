/*
 * Maps a battle motion to the path of its template by choosing a relative name and putting the
 * common folder in front. Win, for example, gives
 * "Battle/Btl_Motion/Btl_Phase_Win/Btl_Phase_Win.prefab".
 */
#include "battle/scene/presentation/cBattleMotionDataExpand.h"

std::string cBattleMotionDataExpand::GetPrefabPath(eBattleMotionData motion) {
  const char* name = "";
  switch (motion) {
    case eBattleMotionData::Start: name = "Btl_Phase_Start/Btl_Phase_Start.prefab"; break;
    case eBattleMotionData::StartFooterSlideIn:
      name = "Btl_Phase_Start_Footer_SlideIn/Btl_Phase_Start_Footer_SlideIn.prefab";
      break;
    case eBattleMotionData::StartHeaderSlideIn:
      name = "Btl_Phase_Start_Header_SlideIn/Btl_Phase_Start_Header_SlideIn.prefab";
      break;
    case eBattleMotionData::Win: name = "Btl_Phase_Win/Btl_Phase_Win.prefab"; break;
    case eBattleMotionData::WinFooterFadeOut:
      name = "Btl_Phase_Win_Footer_FadeOut/Btl_Phase_Win_Footer_FadeOut.prefab";
      break;
    case eBattleMotionData::WinHeaderFadeOut:
      name = "Btl_Phase_Win_Header_FadeOut/Btl_Phase_Win_Header_FadeOut.prefab";
      break;
    // The three star motions share one folder and differ only in the number of the file, unlike
    // the others, whose folder and file have the same name.
    case eBattleMotionData::EvaluationStar1: name = "Btl_Phase_Win_Star/Btl_Phase_Win_Star_1.prefab"; break;
    case eBattleMotionData::EvaluationStar2: name = "Btl_Phase_Win_Star/Btl_Phase_Win_Star_2.prefab"; break;
    case eBattleMotionData::EvaluationStar3: name = "Btl_Phase_Win_Star/Btl_Phase_Win_Star_3.prefab"; break;
    case eBattleMotionData::Lose: name = "Btl_Phase_Lose/Btl_Phase_Lose.prefab"; break;
    case eBattleMotionData::LoseFooterFadeOut:
      name = "Btl_Phase_Lose_Footer_FadeOut/Btl_Phase_Lose_Footer_FadeOut.prefab";
      break;
    case eBattleMotionData::LoseHeaderFadeOut:
      name = "Btl_Phase_Lose_Header_FadeOut/Btl_Phase_Lose_Header_FadeOut.prefab";
      break;
    // None and values without a case end here. CreateActionObject turns None away before it asks
    // for a path.
    default: break;
  }
  // The folder becomes a std::string first, because two C strings cannot be joined with +.
  return std::string(MotionFolder) + name;
}
