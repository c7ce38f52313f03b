/*
 * Relies on rows sorted by class_id: the binary search may land anywhere within a class, so the
 * index is walked back to its first row before abilities are gathered.
 */
#include "masterdata/unit/cUnitLvBuffTable.h"

#include "foundation/utils/cListUtl.h"

int cUnitLvBuffTable::GetStartIndexByClassId(int classId) const {
  int i = cListUtl::BinarySearch(table, classId, [](const cUnitLvBuffData& r) { return r.class_id; });
  if (i < 0) return -1;
  while (i > 0 && table[static_cast<size_t>(i - 1)].class_id == classId) --i;
  return i;
}

std::vector<int> cUnitLvBuffTable::EnumerateActiveAbilityList(int classId, int rarityId, int level) const {
  std::vector<int> out;
  const int start = GetStartIndexByClassId(classId);
  if (start < 0) return out;
  for (size_t i = static_cast<size_t>(start); i < table.size() && table[i].class_id == classId; ++i) {
    // Skips instead of stopping, since the wanted rarity may come later in the class.
    if (table[i].rarity_id != rarityId) continue;
    if (level < table[i].lv) break;
    out.push_back(table[i].ability_id);
  }
  return out;
}
