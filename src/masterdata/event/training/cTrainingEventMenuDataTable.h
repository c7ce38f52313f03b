#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

// One training menu of a training-event quest ("training_menu.asset").
struct cTrainingEventMenuData {
  int id = 0;
  int quest_id = 0;
  int type = 0;
  int training_id = 0;
  std::string name;
  std::string description;
  int rank = 0;
  int premise_menu_id = 0;
  int sort = 0;
};
ENGINE_JSON_FIELDS(cTrainingEventMenuData, id, quest_id, type, training_id, name, description, rank, premise_menu_id, sort)

struct cTrainingEventMenuDataTable {
  static constexpr std::string_view kSerializedType = "cTrainingEventMenuDataTable";
  std::vector<cTrainingEventMenuData> table;

  const cTrainingEventMenuData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
  // The menus of a quest, in table order.
  std::vector<const cTrainingEventMenuData*> GetMenuListData(int questID) const {
    std::vector<const cTrainingEventMenuData*> out;
    for (const auto& row : table) {
      if (row.quest_id == questID) out.push_back(&row);
    }
    return out;
  }
  // The menus whose id is in ids, in table order, each at most once.
  std::vector<const cTrainingEventMenuData*> GetData(const std::vector<int>& ids) const {
    std::vector<const cTrainingEventMenuData*> out;
    for (const auto& row : table) {
      if (std::find(ids.begin(), ids.end(), row.id) != ids.end()) out.push_back(&row);
    }
    return out;
  }
};
ENGINE_JSON_FIELDS(cTrainingEventMenuDataTable, table)
