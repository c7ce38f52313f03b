#pragma once

#include <string>

// The scene canvas kinds and their fixed sorting orders.
enum class UICanvasType : int {
  None = 0,
  Main = 1,
  Top = 2,
  Bottom = 3,
  TopPopup = 4,
  BottomUnitDetail = 5,
  EmoteUnitDetail = 6,
  TopUnitDetail = 7,
  BattleResult = 8,
};

class UICanvasTypeExpand {
 public:
  static int GetOrderInLayer(UICanvasType type);
  // "UICanvas" + the kind's name: the object a scene makes for the kind.
  static std::string GetObjectName(UICanvasType type);
};
