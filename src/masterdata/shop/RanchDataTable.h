/*
 * Declares the ranch reward rows and their table, which inherits its storage and id lookup from
 * cDataTableBase.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/battle/cArtifactDataBase.h"
#include "masterdata/cDataTableBase.h"

// One ranch tier: gold and unit experience yielded per elapsed minute.
struct RanchData : cArtifactDataBase {
  int progress_quest_id = 0;
  int reward_gold = 0;
  int reward_unit_exp = 0;
};
// The id is inherited from cArtifactDataBase but must be listed here with the row's own fields to
// be read and written.
ENGINE_JSON_FIELDS(RanchData, id, progress_quest_id, reward_gold, reward_unit_exp)

// "ranch_reward_table.asset".
struct RanchDataTable : cDataTableBase<RanchData> {
  static constexpr std::string_view kSerializedType = "RanchDataTable";
  const RanchData* GetData(int id) const { return Get(id); }
};
ENGINE_JSON_FIELDS(RanchDataTable, table)
