#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

enum class eQuestReleaseConditionCategory : int { Quest = 0, Scenario = 1 };

// One release condition of a group.
class cQuestReleaseCondition {
 public:
  int id = 0;
  int condition_id = 0;
  eQuestReleaseConditionCategory check_type = eQuestReleaseConditionCategory::Quest;
  std::vector<int> check_values;

  // A condition with fewer values than its kind needs is not met (logged once).
  bool IsMet() const;

 private:
  mutable bool m_reported = false;
};
ENGINE_JSON_FIELDS(cQuestReleaseCondition, id, condition_id, check_type, check_values)

// A group of release conditions; its id is the condition_id of its first condition.
struct cQuestReleaseConditionTable {
  std::vector<cQuestReleaseCondition> releaseConditionData;

  // Every condition of the group is met.
  bool IsMet() const;
};
ENGINE_JSON_FIELDS(cQuestReleaseConditionTable, releaseConditionData)

// "quest_release_condition.asset".
struct cQuestReleaseConditionDataTable {
  static constexpr std::string_view kSerializedType = "cQuestReleaseConditionDataTable";
  std::vector<cQuestReleaseConditionTable> table;

  const cQuestReleaseConditionTable* GetData(int id) const {
    if (id <= 0) return nullptr;
    for (const auto& group : table) {
      if (!group.releaseConditionData.empty() && group.releaseConditionData.front().condition_id == id) return &group;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cQuestReleaseConditionDataTable, table)
