/*
 * Describes the NPC units that quests place, as groups of rows read from JSON. Lookup goes in two
 * stages, first the group by id and then the deploy point within its list, and both hand out
 * pointers into the table itself.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// An NPC unit a quest puts on a deploy point.
struct cBattleNPCData {
  int summonPointId = 0;
  int cardId = 0;
  int level = 0;
  int exSkillLevel = 0;
  int subSkillId = 0;
  bool moveBan = false;
  int deadCoreDamage = 0;
  int skinId = 0;
  bool lookAtLeft = false;
};
ENGINE_JSON_FIELDS(cBattleNPCData, summonPointId, cardId, level, exSkillLevel, subSkillId, moveBan, deadCoreDamage, skinId,
                   lookAtLeft)

struct cBattleNPCGroupData {
  int id = 0;
  std::vector<cBattleNPCData> dataList;
};
ENGINE_JSON_FIELDS(cBattleNPCGroupData, id, dataList)

// "battle_npc_data.asset"
struct cBattleNPCDataTable {
  static constexpr std::string_view kSerializedType = "cBattleNPCDataTable";
  std::vector<cBattleNPCGroupData> table;

  // Null for an unknown id; a known group with an empty dataList still gives a pointer.
  const cBattleNPCGroupData* GetGroupData(int id) const {
    return cTableLookup::First(table, [id](const cBattleNPCGroupData& r) { return r.id == id; });
  }
  // The first NPC of the group on the deploy point.
  const cBattleNPCData* GetData(int id, int summonPointId) const {
    const auto* group = GetGroupData(id);
    // Stops before dataList is read through a null group. Callers get null both for an unknown
    // group and for a group without that point, and need GetGroupData to tell them apart.
    if (group == nullptr) return nullptr;
    return cTableLookup::First(group->dataList,
                               [summonPointId](const cBattleNPCData& r) { return r.summonPointId == summonPointId; });
  }
};
ENGINE_JSON_FIELDS(cBattleNPCDataTable, table)
