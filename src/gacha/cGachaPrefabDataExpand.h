#pragma once

#include <string>

enum class eGachaMotionPrefabData : int { Result_Icon = 0, Result_BgParticle = 1, Result_BgColor = 2 };
enum class eGachaPopupPrefabData : int { Gacha_Confirm = 0, Gacha_ProvisionRate = 1, Gacha_Result = 2 };

// The result-icon effects by rarity name ("{0}" is the rarity row's idName).
class cGachaMotionPrefabDataExpand {
 public:
  // Empty for a value outside the enumeration.
  static std::string GetPrefabPath(eGachaMotionPrefabData value, const std::string& rarityIdName);
};

// The three lottery popups.
class cGachaPopupPrefabDataExpand {
 public:
  static std::string GetPrefabPath(eGachaPopupPrefabData value);
};
