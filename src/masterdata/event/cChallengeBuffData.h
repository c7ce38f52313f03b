/*
 * Holds endless challenge buff sets and finds one by id, with each record's fields listed for its
 * JSON reader and writer.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/battle/cWaveBuffList.h"

// One endless challenge buff set.
struct cChallengeBuffData {
  int id = 0;
  std::vector<cWaveBuffList> buffList;
  std::vector<cAssignBuffList> waveBuffList;
  std::vector<cAssignBuffList> countBuffList;
};
ENGINE_JSON_FIELDS(cChallengeBuffData, id, buffList, waveBuffList, countBuffList)

// "endless_challenge_buff.asset".
struct cEndlessChallengeBuffDataTable {
  static constexpr std::string_view kSerializedType = "cEndlessChallengeBuffDataTable";
  std::vector<cChallengeBuffData> table;
  // Scans in table order, so the first of two rows with the same id wins; the pointer aims into
  // the table.
  const cChallengeBuffData* GetData(int buffId) const {
    for (const auto& row : table) {
      if (row.id == buffId) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cEndlessChallengeBuffDataTable, table)
