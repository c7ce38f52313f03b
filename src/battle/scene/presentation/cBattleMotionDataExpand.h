#pragma once

#include <string>

#include "battle/core/phases/eBattleMotionData.h"

// Template paths of the phase action objects by battle motion.
class cBattleMotionDataExpand {
 public:
  static constexpr const char* MotionFolder = "Battle/Btl_Motion/";
  // The folder alone for None and for values without a template.
  static std::string GetPrefabPath(eBattleMotionData motion);
};
