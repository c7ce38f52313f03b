#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/tables/cMasterDate.h"

// Layout of an event's quest screen.
enum class eEventLayout : int { Default = 0, EventPortal = 1 };

// One limited-time event of "event_list_data.asset".
class cEventData {
 public:
  // The event kinds that are told apart; every other value is an ordinary story event.
  static constexpr int TypeTraining = 3;
  static constexpr int TypeEveryonesKill = 4;
  static constexpr int TypeDungeonAttack = 5;
  static constexpr int TypeSealedCharacter = 6;

  int id = 0;
  std::string tag;
  int event_type = 0;
  std::string name;
  std::string resource_id;
  int chapter = 0;
  std::vector<int> contain_chapters;
  int need_chapter = 0;
  int shop_id = 0;
  std::string open_time;
  std::string close_time;
  int event_dataTable_id = 0;
  int layout = 0;

  // Sub-story events are always released; otherwise open_time inclusive to close_time exclusive.
  // A broken date text keeps the event closed.
  bool IsReleased() const;
  bool ContainsChapter(int value) const;
  eEventLayout EventLayout() const { return static_cast<eEventLayout>(layout); }

 private:
  cMasterDate m_openAt;
  cMasterDate m_closeAt;
};
ENGINE_JSON_FIELDS(cEventData, id, tag, event_type, name, resource_id, chapter, contain_chapters, need_chapter, shop_id,
                   open_time, close_time, event_dataTable_id, layout)

// "event_list_data.asset".
struct cEventDataTable {
  static constexpr std::string_view kSerializedType = "cEventDataTable";
  std::vector<cEventData> table;
  const cEventData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cEventDataTable, table)
