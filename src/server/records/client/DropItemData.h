#pragma once

#include <cstdint>

#include "server/records/client/ItemRecords.h"

namespace pav::api {
struct QuestGameDropItem;
}  // namespace pav::api

namespace ServerData {

// One slot of a run's possible drops.
struct DropItemData {
  DropItemData() = default;
  explicit DropItemData(const pav::api::QuestGameDropItem& dropItem);
  std::int32_t slot = 0;
  ItemData item;
};

}  // namespace ServerData
