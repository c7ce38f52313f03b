#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/time/DateTime.h"
#include "ui/filters/ISortData.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/lists/IRecycleScrollNode.h"

namespace ServerData {
struct ExpiredItem;
}

// One lot of paid currency in the expiring-items list: its currency, amount and expiry.
class ExpiredItemNode : public IRecycleScrollNode, public ISortData {
 public:
  explicit ExpiredItemNode(const ServerData::ExpiredItem& expiredItem);

  // Stores the id and its icon data (none when the id names nothing the wallets know).
  void SetIconData(const std::string& rid);
  void SetCount(std::int32_t count);

  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return HideFlag; }
  // The list has no sort keys: logged, and every row compares equal.
  SortKey GetComparison(eSortType sortType, const ISearchContext* searchContext) const override;

  std::string rid;
  std::int32_t count = 0;
  std::int64_t expiredTime = 0;
  std::optional<engine::DateTime> ExpiredTime;
  std::shared_ptr<cIconKeysData> IconKeyData;
  bool HideFlag = false;
  engine::Vector2 NodeSize{0.f, 0.f};
};
