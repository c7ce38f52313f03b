#pragma once

#include <functional>
#include <memory>

#include "ui/filters/HomeSummonIconController.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

// The first selectable unit icon of the grid that matches, else its first selectable unit icon,
// else none: how the pickers restore their pick when the page is enabled again.
inline std::shared_ptr<cIconKeysDataUnit> FindPickUnitIcon(const HomeSummonIconController& grid,
                                                           const std::function<bool(const cIconKeysDataUnit&)>& matches) {
  const auto icons = grid.GetSelectableIcons<cIconKeysDataUnit>();
  for (const auto& icon : icons)
    if (matches(*icon)) return icon;
  return icons.empty() ? nullptr : icons.front();
}
