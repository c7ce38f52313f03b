#pragma once

#include <string>

// The canned in/out motions of pages and their parts.
enum class FadeInOutMotion : int {
  None = -1,
  PopUp_ScaleIn = 0,
  PopUp_ScaleOut = 1,
  Scene_LeftIn_Center = 2,
  Scene_LeftOut_Center = 3,
  Scene_RightIn_Center = 4,
  Scene_RightOut_Center = 5,
  Scene_FadeOut_Center = 6,
  Scene_FadeIn_Center = 7,
};

class MotionObjectExpand {
 public:
  // "Motion/MotionObject/UI_Com_<name>.prefab"; empty for None and unknown values.
  static std::string GetTemplatePath(FadeInOutMotion motion);
};
