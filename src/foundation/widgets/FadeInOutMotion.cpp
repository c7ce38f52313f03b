/*
 * Maps a motion to the path of its prefab. The names are written out by hand, so a new enumerator
 * needs its own case here or it gets the empty path.
 */
#include "foundation/widgets/FadeInOutMotion.h"

std::string MotionObjectExpand::GetTemplatePath(FadeInOutMotion motion) {
  const char* name = nullptr;
  switch (motion) {
    case FadeInOutMotion::PopUp_ScaleIn: name = "PopUp_ScaleIn"; break;
    case FadeInOutMotion::PopUp_ScaleOut: name = "PopUp_ScaleOut"; break;
    case FadeInOutMotion::Scene_LeftIn_Center: name = "Scene_LeftIn_Center"; break;
    case FadeInOutMotion::Scene_LeftOut_Center: name = "Scene_LeftOut_Center"; break;
    case FadeInOutMotion::Scene_RightIn_Center: name = "Scene_RightIn_Center"; break;
    case FadeInOutMotion::Scene_RightOut_Center: name = "Scene_RightOut_Center"; break;
    case FadeInOutMotion::Scene_FadeOut_Center: name = "Scene_FadeOut_Center"; break;
    case FadeInOutMotion::Scene_FadeIn_Center: name = "Scene_FadeIn_Center"; break;
    // Returning here keeps the null name from reaching the concatenation below.
    default: return "";
  }
  return std::string("Motion/MotionObject/UI_Com_") + name + ".prefab";
}
