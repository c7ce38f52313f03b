#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/open/IUnitDetailOpener.h"

class cIconKeysDataUnit;

// How a list row of another player's team opens a unit's detail window.
struct RowUnitDetail {
  int headerCustomId = 0;  // 0: the window's own header and help
  std::string helpId;
  IUnitDetailOpener::OtherUnit::Pattern pattern = IUnitDetailOpener::OtherUnit::Pattern::Rental;
  std::optional<std::string> background;
};

// Opens the tapped icon's detail: a support unit's own window, or the unit's, stepping through the
// row's unit icons from this one and wrapping at both ends. Nothing opens without an opener or a unit.
void OpenRowUnitDetail(const std::shared_ptr<cIconKeysDataUnit>& icon, bool isBom,
                       const std::vector<std::shared_ptr<cIconKeysDataUnit>>& rowIcons, const RowUnitDetail& how);
