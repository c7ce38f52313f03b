#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Record.h"

// One buff of an endless-challenge list: a battle buff kind and its parameter.
struct cBuffData {
  int buffType = 0;
  int buffParam = 0;
};
ENGINE_JSON_FIELDS(cBuffData, buffType, buffParam)

// A buff set that cycles with the waves.
struct cWaveBuffList {
  std::vector<cBuffData> buffList;
  std::string text;
};
ENGINE_JSON_FIELDS(cWaveBuffList, buffList, text)

// A buff set assigned to wave numbers or kill counts: exact values, or divisors when isMul.
struct cAssignBuffList {
  bool isMul = false;
  std::vector<cBuffData> buffList;
  std::vector<int> assignList;
  std::string text;

  bool AppliesTo(int value) const;
};
ENGINE_JSON_FIELDS(cAssignBuffList, isMul, buffList, assignList, text)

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
  const cChallengeBuffData* GetData(int buffId) const {
    for (const auto& row : table) {
      if (row.id == buffId) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cEndlessChallengeBuffDataTable, table)
