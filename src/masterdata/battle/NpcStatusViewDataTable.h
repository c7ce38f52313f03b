#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// A unit card whose status view may be opened; stand_view offers the standing picture.
struct NpcStatusViewData {
  int id = 0;
  bool stand_view = false;
};
ENGINE_JSON_FIELDS(NpcStatusViewData, id, stand_view)

// "npc_status_view_data.asset"
struct NpcStatusViewDataTable {
  static constexpr std::string_view kSerializedType = "NpcStatusViewDataTable";
  std::vector<NpcStatusViewData> table;

  const NpcStatusViewData* GetData(int id) const {
    return cTableLookup::First(table, [id](const NpcStatusViewData& r) { return r.id == id; });
  }
  bool Any(int id) const { return GetData(id) != nullptr; }
};
ENGINE_JSON_FIELDS(NpcStatusViewDataTable, table)
