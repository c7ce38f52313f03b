/*
 * Copies a quest drop row into its holder; the header only forward-declares the row.
 */
#include "server/records/client/DropItemData.h"

#include "server/records/game/QuestRows.h"

namespace ServerData {

DropItemData::DropItemData(const pav::api::QuestGameDropItem& dropItem) : slot(dropItem.slot), item(dropItem.item) {}

}  // namespace ServerData
