#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "boardgame/core/cRewardInventory.h"
#include "engine/core/Vector2.h"
#include "ui/icons/data/cIconKeysData.h"

class cPoolingScroll;

// The icon list of reward records that the reward list, the result view and the cell reward popup
// show alike: one icon per record carrying the record, an item icon showing the record's count.
class SugorokuRewardIconList {
 public:
  using IconAction = std::function<void(const std::shared_ptr<cIconKeysData>&)>;
  static constexpr const char* IconSlotPath = "UI/Icon/Icon_SlotObject.prefab";

  // In the records' order, or by resource id (stable) when sorted.
  static std::vector<cIconKeysDataPtr> CreateIconData(const std::vector<cRewardDataPtr>& rewards, engine::Vector2 iconSize,
                                                      bool sortByRid);
  // The scroll makes its icons from the cached slot template and hands it the keys.
  static void Setup(cPoolingScroll& scroll, std::vector<cIconKeysDataPtr> icons, IconAction onSelect,
                    IconAction onLongSelect);
  // The item's simple detail.
  static void OpenDetail(const std::shared_ptr<cIconKeysData>& icon);
};
