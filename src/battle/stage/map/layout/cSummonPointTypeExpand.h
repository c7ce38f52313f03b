#pragma once

#include <string>

#include "masterdata/battle/eSummonPointType.h"

// Art, icons and texts of the deploy-point types.
class cSummonPointTypeExpand {
 public:
  enum class DrawMode : int { Off = 0, On = 1 };
  static constexpr const char* BasePath = "Battle/Btl_SummonPoint/";

  // "" for None and Warp.
  static std::string GetPointPrefabPath(eSummonPointType pointType, int attributeId, DrawMode drawMode);
  static std::string GetDrawModeName(DrawMode drawMode);
  static std::string GetPointSealPrefabPaht(eSummonPointType pointType, DrawMode drawMode);
  static std::string GetIconPath(eSummonPointType pointType);
  static std::string GetText(eSummonPointType pointType);
  static bool CanSummon(eSummonPointType pointType);
};

// Treasure-box art by state and rarity.
class TreasureBoxExpand {
 public:
  enum class eTreasureBoxState : int { None = 0, Drop = 1, App = 2, Open = 3 };
  static std::string GetPrefabPath(eTreasureBoxState state, int rarity);
};

enum class eGeneralObjectType : int { None = 0, Missile = 1, EffectObject = 2 };

// Missile and effect templates by number or by file name.
class DataBaseTypeExpand {
 public:
  static std::string GetPrefabPath(eGeneralObjectType type, int id);
  // The folder is the name's first two "_" parts; a name without "_" or outside
  // [A-Za-z0-9_] gives "" (logged).
  static std::string GetPrefabPath(eGeneralObjectType type, const std::string& fileName);
};
