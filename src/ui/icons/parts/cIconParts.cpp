/*
 * Maps an optional icon part to its object name and to the path of its template.
 */
#include "ui/icons/parts/cIconParts.h"

std::string cIconParts::GetPartsName(eIconParts parts) {
  switch (parts) {
    case eIconParts::UnitBase: return "Icon_Face";
    case eIconParts::ItemBase: return "Icon_Item";
    case eIconParts::UnitRental: return "Icon_Rental";
    case eIconParts::Token: return "Icon_Parts_Token";
    case eIconParts::Story: return "Icon_Parts_Story";
    case eIconParts::RightTopText: return "Icon_Parts_RightTopText";
    case eIconParts::CenterText: return "Icon_Parts_CenterText";
    case eIconParts::Check: return "Icon_Parts_Check";
    case eIconParts::None: break;
  }
  // None and numbers cast from outside the enumeration both end here.
  return "";
}

std::string cIconParts::GetPrefabName(eIconParts parts) {
  // The two faces come first because their file names differ from their part names: UnitBase is
  // named Icon_Face but loads Icon_Face_Unit.
  if (parts == eIconParts::UnitBase) return "UI/Icon/Icon_Face_Unit.prefab";
  if (parts == eIconParts::ItemBase) return "UI/Icon/Icon_Face_Item.prefab";
  const std::string name = GetPartsName(parts);
  // Token gives UI/Icon/Icon_Parts_Token.prefab, while an empty name stays empty instead of
  // becoming a path without a file name.
  return name.empty() ? "" : "UI/Icon/" + name + ".prefab";
}
