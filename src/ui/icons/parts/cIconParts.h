#pragma once

#include <string>

// The optional parts an icon view creates under its option anchor.
enum class eIconParts : int {
  None = 0,
  UnitBase = 1,
  ItemBase = 2,
  UnitRental = 3,
  Token = 4,
  Story = 5,
  RightTopText = 6,
  CenterText = 7,
  Check = 8,
};

class cIconParts {
 public:
  // "" for None and values outside the enumeration.
  static std::string GetPrefabName(eIconParts parts);
  static std::string GetPartsName(eIconParts parts);
};
