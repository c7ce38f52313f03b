#pragma once

#include <string>

#include "masterdata/battle/cBattleActionTables.h"

// How a range is drawn; None draws nothing.
enum class eRangeStyle : int {
  None = 0,
  Normal = 1,
  OutRange = 2,
  SkillRange = 3,
  SpecialRange = 4,
  SpecialActionRange = 5,
  EnemyNormal = 6,
  EnemySpecial = 7,
};

// The tables from a range's shape and style to its sprite templates.
class cRangeStypeExpand {
 public:
  static constexpr const char* TemplatePathHead = "Battle/Btl_Range/Btl_Range_";
  static constexpr const char* TemplatePathTail = ".prefab";

  // "" for a shape without sprites.
  static std::string GetShapePrefix(eRangeShape shape);
  // "" for a style outside the table.
  static std::string GetStylePathPart(eRangeStyle style);
  // How many sprites the shape is drawn with (a cross adds its centre piece on top); 0 outside the table.
  static int GetNeedSpriteCount(eRangeShape shape);
  static std::string GetTemplatePath(eRangeShape shape, eRangeStyle style);
  static bool IsNeedBreadth(eRangeShape shape) { return shape == eRangeShape::Rect || shape == eRangeShape::Laser; }
};
