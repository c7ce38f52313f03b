/*
 * Turns a tap on a row's unit icon into a request to the unit detail opener, with one path for
 * support units and another for units that can be stepped through.
 */
#include "feeds/banners/RowUnitDetail.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "foundation/core/ServiceLocator.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

void OpenRowUnitDetail(const std::shared_ptr<cIconKeysDataUnit>& icon, bool isBom,
                       const std::vector<std::shared_ptr<cIconKeysDataUnit>>& rowIcons, const RowUnitDetail& how) {
  auto opener = ServiceLocator::Find<IUnitDetailOpener>();
  auto unit = icon != nullptr ? std::dynamic_pointer_cast<PlayerData>(icon->UnitData) : nullptr;
  if (opener == nullptr || unit == nullptr) return;
  std::optional<int> header;
  std::optional<std::string> help;
  // Without a header id the help id is left out too, even when one is given.
  if (how.headerCustomId != 0) {
    header = how.headerCustomId;
    help = how.helpId;
  }
  if (isBom) {
    opener->OpenOtherBomDetail(std::move(unit), header, help);
    return;
  }
  // Another player's unit: its own checked record, never the player's unit of that number.
  IUnitDetailOpener::OtherUnit other;
  other.unit = std::move(unit);
  other.pattern = how.pattern;
  other.headerCustomId = header;
  other.helpId = help;
  other.background = how.background;
  // The search compares pointers, so an equal icon made separately is not found and opens without
  // stepping.
  const auto at = std::find(rowIcons.begin(), rowIcons.end(), icon);
  if (at != rowIcons.end()) {
    auto position = std::make_shared<int>(static_cast<int>(at - rowIcons.begin()));
    other.shift = [icons = rowIcons, position](const cIconKeysDataPtr&, int step) {
      // The position is shared by copies of this function. C++ remainders keep the sign, so with 5
      // icons, stepping -1 from 0 gives (-1 + 5) % 5 = 4.
      const int count = static_cast<int>(icons.size());
      *position = ((*position + step) % count + count) % count;
      return icons[static_cast<std::size_t>(*position)];
    };
  }
  opener->OpenOtherUnitDetail(std::move(other));
}
