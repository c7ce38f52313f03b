#pragma once

// Where a page opens and which adjunct objects it carries, apart from the page stack and its
// manager, so that headers that only pass these along need not open them.
enum class WindowPageParentType : int { None = -1, Main = 0, TopPopup = 1, State = 2, Result = 3, UnitDetail = 4 };

enum class WindowPageAdjunct : int {
  None = -1,
  BackButton = 0,
  PanelBack = 1,
  PanelBackNoTouch = 2,
  DialogPattern = 3,
  BackAndHeaderTitle = 4,
  HeaderTitle = 5,
  DialogPatternAndHeaderTitle = 6,
  Max = 7,
};
