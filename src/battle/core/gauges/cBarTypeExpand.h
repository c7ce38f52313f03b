#pragma once

#include <string>

enum class eBarType : int { None = 0, Player = 1, Enemy = 2, Token = 3, Down = 4, Skill = 5, ClassAction = 6 };

// Template paths of the gauges by bar type.
class cBarTypeExpand {
 public:
  static constexpr const char* BasePath = "Battle/Btl_LifeBar/";
  // The base folder followed by the type's name; None and unknown values give the bare folder.
  static std::string GetPrefabPath(eBarType type);
};
