#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

// One chapter's synopsis: the text before and after its target quest is cleared.
struct cQuestSynopsisMessageData {
  int id = 0;
  int chapter_id = 0;
  int target_quest_id = 0;
  std::string before_message;
  std::string after_message;
};
ENGINE_JSON_FIELDS(cQuestSynopsisMessageData, id, chapter_id, target_quest_id, before_message, after_message)

// "quest_synopsis_message_data.asset".
struct cQuestSynopsisMessageDataTable {
  static constexpr std::string_view kSerializedType = "cQuestSynopsisMessageDataTable";
  std::vector<cQuestSynopsisMessageData> table;
  const cQuestSynopsisMessageData* GetData(int key) const {
    for (const auto& row : table) {
      if (row.id == key) return &row;
    }
    return nullptr;
  }
  const cQuestSynopsisMessageData* GetDataChapterId(int chapterId) const {
    for (const auto& row : table) {
      if (row.chapter_id == chapterId) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cQuestSynopsisMessageDataTable, table)

// The synopsis table as the quest screens hold it.
class QuestSynopsisMessageData {
 public:
  explicit QuestSynopsisMessageData(std::shared_ptr<const cQuestSynopsisMessageDataTable> table)
      : tableData(std::move(table)) {}
  // Takes the table from the table manager's cache.
  static QuestSynopsisMessageData Create();
  // The chapter's text for whether its target quest has been cleared; empty without a row.
  std::string GetMessage(int chapterId) const;

  std::shared_ptr<const cQuestSynopsisMessageDataTable> tableData;
};
