#pragma once

#include <string>

#include "masterdata/unit/RarityTable.h"

enum class eAcquisitionMotionPrefabData : int { None = -1, Action_Gacha_C = 0, Action_Character_Skeletal = 1, Max = 2 };

// The motion templates the unit-acquisition page shows when a unit is obtained.
class cAcquisitionMotionPrefabDataExpand {
 public:
  static constexpr const char* GachaFormat = "Motion/Gacha_C/Gacha_C_{0}.prefab";
  static constexpr const char* SkeletalPath = "Motion/Gacha_C/Gacha_C_Skeletal.prefab";

  static std::string GetPrefabPath(eAcquisitionMotionPrefabData param, const Rarity& rarity);
};
