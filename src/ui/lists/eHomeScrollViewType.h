#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/icons/data/eIconType.h"

// The kinds of home icon lists.
enum class eHomeScrollViewType : int { None = -1, Normal = 0, Picture = 1, Item = 2, Interact = 3, PresentBox = 4, Max = 5 };

class cHomeScrollViewTypeExpand {
 public:
  // The list's screen template; empty for kinds without one.
  static std::string GetPrefabPath(eHomeScrollViewType type);
  // The icon kinds the list shows, a new array each call; none for kinds without icons.
  static std::optional<std::vector<eIconType>> GetDisplayItem(eHomeScrollViewType type);
};
