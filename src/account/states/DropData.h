#pragma once

#include <string_view>
#include <vector>

#include "server/records/client/DropItemData.h"

// The drops the server decided for the current battle, each marked once the player picks it up.
// The quest start fills the list; the quest finish reports the slots of the picked-up entries.
class DropData {
 public:
  struct Table {
    ServerData::DropItemData DropData;
    bool IsDrop = false;  // picked up
  };

  // Replaces the list with the quest start's drops, none picked up.
  void SetDropItemList(const std::vector<ServerData::DropItemData>& dropList);
  // Marks the first entry of that item not yet picked up; false when there is none.
  bool AddDropItem(std::string_view itemId);
  void ClearDropItem() { m_determinateDropItemArray.clear(); }
  // The picked-up drops, in list order.
  std::vector<ServerData::DropItemData> GetDropItemArray() const;
  int GetDropItemCount() const;
  const std::vector<Table>& Entries() const { return m_determinateDropItemArray; }

 private:
  std::vector<Table> m_determinateDropItemArray;
};
