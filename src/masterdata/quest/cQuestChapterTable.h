/*
 * Holds the chapter rows read from JSON and finds one by its id.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/quest/eQuestCategory.h"

// One quest chapter.
struct cQuestChapterBaseData {
  int id = 0;
  eQuestCategory quest_category = eQuestCategory::None;
  std::string title;
  std::string bg_resources;
  int sort_priority = 0;
};
ENGINE_JSON_FIELDS(cQuestChapterBaseData, id, quest_category, title, bg_resources, sort_priority)

// "quest_chapter_data.asset".
struct cQuestChapterTable {
  static constexpr std::string_view kSerializedType = "cQuestChapterTable";
  std::vector<cQuestChapterBaseData> table;
  // Searches from the front, so the first of duplicate ids wins, and returns null when there is
  // none. The pointer refers into the vector and is lost when the table changes.
  const cQuestChapterBaseData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cQuestChapterTable, table)
