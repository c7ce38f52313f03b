#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/talents/cAbilityTalent.h"

// One training entry: talents a quest applies in battle.
struct cQuestTrainingData {
  int id = 0;
  int trainingId = 0;
  int start = -1;
  int duration = -1;
  std::vector<cAbilityTalent> talentList;
};
ENGINE_JSON_FIELDS(cQuestTrainingData, id, trainingId, start, duration, talentList)

// "quest_training_data.asset".
struct cQuestTrainingDataTable {
  static constexpr std::string_view kSerializedType = "cQuestTrainingDataTable";
  std::vector<cQuestTrainingData> table;

  const cQuestTrainingData* GetData(int id) const {
    if (id <= 0) return nullptr;
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
  // The rows whose id is in ids, in table order, each at most once.
  std::vector<const cQuestTrainingData*> GetData(const std::vector<int>& ids) const {
    std::vector<const cQuestTrainingData*> out;
    for (const auto& row : table) {
      if (std::find(ids.begin(), ids.end(), row.id) != ids.end()) out.push_back(&row);
    }
    return out;
  }
};
ENGINE_JSON_FIELDS(cQuestTrainingDataTable, table)
