#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/tables/cMasterDate.h"

enum class eQuestGuideType : int {
  None = 0,
  Story = 1,
  Daily = 2,
  BossChallenge = 3,
  Dungeon = 4,
  SpecialChallenge = 5,
  SubStory = 6,
  FirstTimeRecommended = 7,
  Recommended = 8,
  DungeonAttack = 9,
};

// One guide line of the quest screens, offered within its period.
class cQuestGuideMessageData {
 public:
  int id = 0;
  eQuestGuideType guide_type = eQuestGuideType::None;
  std::string message;
  std::string start_date;
  std::string end_date;

  // Whether `now` lies in the period, both ends inclusive, an empty side open; a broken date
  // text keeps the line out of its period.
  bool IsInPeriod(engine::DateTime now) const;

 private:
  cMasterDate m_startAt;
  cMasterDate m_endAt;
};
ENGINE_JSON_FIELDS(cQuestGuideMessageData, id, guide_type, message, start_date, end_date)

// "quest_guide_message_data.asset".
struct cQuestGuideMessageDataTable {
  static constexpr std::string_view kSerializedType = "cQuestGuideMessageDataTable";
  std::vector<cQuestGuideMessageData> table;
  const cQuestGuideMessageData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cQuestGuideMessageDataTable, table)
