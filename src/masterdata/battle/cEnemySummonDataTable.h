/*
 * Describes how enemies are brought into a wave and finds such a description by its id. GetData
 * hands out a raw pointer to a row that the caller does not own, so the table must stay alive and
 * unchanged while the pointer is in use.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// How an enemy of a wave enters; the flags and the drop pass unchanged into its creation.
struct cEnemySummonData {
  int id = 0;
  int statusRevision = 0;
  std::string dropId;
  bool useRandomFlag = false;
  bool bossFlag = false;
  bool noNeedToDestroyFlag = false;
  bool appAnimFlag = false;
  bool appInvincibleFlag = false;
};
ENGINE_JSON_FIELDS(cEnemySummonData, id, statusRevision, dropId, useRandomFlag, bossFlag, noNeedToDestroyFlag, appAnimFlag,
                   appInvincibleFlag)

// "enemy_summon_data.asset"
struct cEnemySummonDataTable {
  static constexpr std::string_view kSerializedType = "cEnemySummonDataTable";
  std::vector<cEnemySummonData> table;

  // Searches by the id field, not by position in the table, so rows may stand in any order.
  const cEnemySummonData* GetData(int id) const {
    return cTableLookup::First(table, [id](const cEnemySummonData& r) { return r.id == id; });
  }
};
ENGINE_JSON_FIELDS(cEnemySummonDataTable, table)
