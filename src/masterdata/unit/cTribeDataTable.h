/*
 * Reads tribe rows from JSON and finds one by id in table order, answering null on a miss. The
 * ability is held as a plain number, which nothing here checks against another table.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// A tribe and the ability of its bonus.
struct cTribeData {
  int id = 0;
  std::string tribe;
  int ability = 0;
  std::string awakedBonusText;
};
ENGINE_JSON_FIELDS(cTribeData, id, tribe, ability, awakedBonusText)

// "tribe_list.asset"
struct cTribeDataTable {
  static constexpr std::string_view kSerializedType = "cTribeDataTable";
  std::vector<cTribeData> table;

  const cTribeData* GetData(int id) const {
    return cTableLookup::First(table, [id](const cTribeData& r) { return r.id == id; });
  }
};
ENGINE_JSON_FIELDS(cTribeDataTable, table)
