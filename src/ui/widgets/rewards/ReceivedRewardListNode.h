#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Vector2.h"
#include "ui/filters/ISortData.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/lists/IRecycleScrollNode.h"

// One row of a received-reward list: the reward's icon key and count. It has no sort keys.
class ReceivedRewardListNode : public IRecycleScrollNode, public ISortData {
 public:
  ReceivedRewardListNode(std::shared_ptr<cIconKeysData> iconData, std::int64_t count)
      : IconData(std::move(iconData)), Count(count) {}

  std::shared_ptr<cIconKeysData> IconData;
  std::int64_t Count = 0;
  // Set by the screen that builds the list.
  engine::Vector2 NodeSize{0.f, 0.f};

  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }
  // Every sort type gives the key 0 (logged), so all rows compare equal.
  SortKey GetComparison(eSortType sortType, const ISearchContext* searchContext) const override;
};
