/*
 * Describes the fixed allied units of quests as groups of rows, read from JSON through the field
 * lists. A unit is reached by finding its group by id and then walking the group's dataList.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// A fixed allied unit of a quest; with IsToken the card id names a token.
struct cBattleMemberData {
  int cardId = 0;
  int level = 0;
  int exSkillLevel = 0;
  int subSkillId = 0;
  bool IsToken = false;
};
ENGINE_JSON_FIELDS(cBattleMemberData, cardId, level, exSkillLevel, subSkillId, IsToken)

struct cBattleMemberGroupData {
  int id = 0;
  std::vector<cBattleMemberData> dataList;
};
ENGINE_JSON_FIELDS(cBattleMemberGroupData, id, dataList)

// "battle_member_data.asset"
struct cBattleMemberDataTable {
  static constexpr std::string_view kSerializedType = "cBattleMemberDataTable";
  std::vector<cBattleMemberGroupData> table;

  // Null when no group has the id. The pointer refers into table, so it must not outlive it or a
  // change to the vector.
  const cBattleMemberGroupData* GetGroupData(int id) const {
    return cTableLookup::First(table, [id](const cBattleMemberGroupData& r) { return r.id == id; });
  }
};
ENGINE_JSON_FIELDS(cBattleMemberDataTable, table)
