#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"

class cEventData;

// One step of a growth event: reached at a star count, it names its reward.
struct EventCharacterGrowthData {
  int id = 0;
  int event_id = 0;
  int card_id = 0;
  int star_count = 0;
  std::string category;
  std::string reward;
  int value = 0;
  std::string list_text;
  std::string get_text;

  bool IsGetDungeonAttackReward() const { return category == "6"; }
  // A dungeon-attack reward that is a unit or a support-unit card.
  bool IsGetDungeonAttackRewardCharacter() const;
};
ENGINE_JSON_FIELDS(EventCharacterGrowthData, id, event_id, card_id, star_count, category, reward, value, list_text, get_text)

// "event_character_growth.asset".
struct EventCharacterGrowthDataTable {
  static constexpr std::string_view kSerializedType = "EventCharacterGrowthDataTable";
  std::vector<EventCharacterGrowthData> table;
  const EventCharacterGrowthData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(EventCharacterGrowthDataTable, table)

// The growth rows of the events, taken from the table manager's cache.
class EventCharacterGrowth {
 public:
  EventCharacterGrowth() { Init(); }

  void Init();
  void Clear() { m_eventCharacterGrowthDataTabele.reset(); }
  // Tests hand the table in directly.
  void SetTable(std::shared_ptr<const EventCharacterGrowthDataTable> table) {
    m_eventCharacterGrowthDataTabele = std::move(table);
  }

  const std::shared_ptr<const EventCharacterGrowthDataTable>& GetEventCharacterGrowthDataTable() const {
    return m_eventCharacterGrowthDataTabele;
  }
  // The event's rows, in table order.
  std::vector<const EventCharacterGrowthData*> FindEventCharacterGrowthData(const cEventData& eventData) const;
  // One entry per id, in the given order; null where no row has the id.
  std::vector<const EventCharacterGrowthData*> FindEventCharacterGrowthData(
      const std::vector<int>& characterGrowthIds) const;
  // The card of each event's first row; events without rows add nothing.
  std::vector<int> FindEventTargetUnitIds(const std::vector<const cEventData*>& eventData) const;

 private:
  std::shared_ptr<const EventCharacterGrowthDataTable> m_eventCharacterGrowthDataTabele;
};
