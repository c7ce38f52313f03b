/*
 * Holds the battle's drops in one list and flags the entries picked up, leaving their order alone.
 * The array and the count are both worked out from those flags on each call, so they cannot
 * disagree.
 */
#include "account/states/DropData.h"

#include <algorithm>

void DropData::SetDropItemList(const std::vector<ServerData::DropItemData>& dropList) {
  m_determinateDropItemArray.clear();
  m_determinateDropItemArray.reserve(dropList.size());
  for (const auto& drop : dropList) m_determinateDropItemArray.push_back({drop, false});
}

bool DropData::AddDropItem(std::string_view itemId) {
  for (auto& entry : m_determinateDropItemArray) {
    // Skipping flagged entries lets duplicates count one by one: with a, b, a, the second pick-up
    // of a marks the third entry.
    if (!entry.IsDrop && entry.DropData.item.rid == itemId) {
      entry.IsDrop = true;
      return true;
    }
  }
  return false;
}

std::vector<ServerData::DropItemData> DropData::GetDropItemArray() const {
  std::vector<ServerData::DropItemData> out;
  for (const auto& entry : m_determinateDropItemArray) {
    if (entry.IsDrop) out.push_back(entry.DropData);
  }
  return out;
}

int DropData::GetDropItemCount() const {
  return static_cast<int>(std::count_if(m_determinateDropItemArray.begin(), m_determinateDropItemArray.end(),
                                        [](const Table& t) { return t.IsDrop; }));
}
