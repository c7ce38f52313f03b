#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/time/DateTime.h"
#include "server/records/client/GachaResponseData.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/lists/IRecycleScrollNode.h"

namespace pav::ui::gacha {

// One past draw as a list node: when, which gacha, and the main prizes as icon data.
class GachaHistoryNode : public IRecycleScrollNode {
 public:
  GachaHistoryNode() = default;
  // The prizes become icon data through the wallet manager, in record order.
  GachaHistoryNode(const ServerData::GachaResultRecode& record, engine::Vector2 nodeSize);

  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }

  const std::string& GachaId() const { return m_gachaId; }
  const std::vector<cIconKeysDataPtr>& MainPrizeItems() const { return m_mainPrizeItems; }
  // No date for a time of 0 or less, nor for one outside the calendar (logged).
  std::optional<engine::DateTime> LogDateTime() const;

  std::int64_t log_at = 0;
  engine::Vector2 NodeSize{0.f, 0.f};

 private:
  std::string m_gachaId;
  std::vector<cIconKeysDataPtr> m_mainPrizeItems;
};

}  // namespace pav::ui::gacha
