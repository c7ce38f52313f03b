/*
 * Fixed lookups that turn a shape and a style into a template path and a sprite count. The path is
 * head, shape prefix, style digit and tail: Rect with SkillRange gives
 * "Battle/Btl_Range/Btl_Range_Rect_2.prefab".
 */
#include "battle/core/ranges/cRangeStypeExpand.h"

std::string cRangeStypeExpand::GetShapePrefix(eRangeShape shape) {
  switch (shape) {
    case eRangeShape::Circle: return "Circle_";
    case eRangeShape::Square:
    case eRangeShape::Rect:
    case eRangeShape::Laser: return "Rect_";
    case eRangeShape::Cross: return "CrossEnd_";
    case eRangeShape::CrossCenter: return "CrossCenter_";
    default: return "";
  }
}

// The digits belong to the asset names and do not follow the enum values, so a cast cannot replace
// the table: SkillRange is 3 but gives "2".
std::string cRangeStypeExpand::GetStylePathPart(eRangeStyle style) {
  switch (style) {
    case eRangeStyle::Normal: return "1";
    case eRangeStyle::OutRange: return "0";
    case eRangeStyle::SkillRange: return "2";
    case eRangeStyle::SpecialRange: return "3";
    case eRangeStyle::SpecialActionRange: return "4";
    case eRangeStyle::EnemyNormal: return "5";
    case eRangeStyle::EnemySpecial: return "6";
    default: return "";
  }
}

int cRangeStypeExpand::GetNeedSpriteCount(eRangeShape shape) {
  switch (shape) {
    case eRangeShape::Circle:
    case eRangeShape::Square:
    case eRangeShape::Rect:
    case eRangeShape::Laser:
    case eRangeShape::CrossCenter: return 1;
    case eRangeShape::Cross: return 4;
    default: return 0;
  }
}

std::string cRangeStypeExpand::GetTemplatePath(eRangeShape shape, eRangeStyle style) {
  return std::string(TemplatePathHead) + GetShapePrefix(shape) + GetStylePathPart(style) + TemplatePathTail;
}
