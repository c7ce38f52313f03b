/*
 * Defines the property and mod records of an event, the tables that hold them and the class that
 * looks them up by event id. EventEnhanceCharacter shares ownership of both tables but hands out
 * raw row pointers, so these may dangle once Init, Clear or SetTables has let a table go. A lookup
 * without its table gives null or an empty list.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/RecordFields.h"

// The properties of one sealed-character event.
struct EventEnhanceCharaPropsData {
  int event_id = 0;
  int bgm_id = 0;
  int reward_card_id = 0;
  int rank1_pt = 0;
  int rank2_pt = 0;
  int rank3_pt = 0;
};
ENGINE_JSON_FIELDS(EventEnhanceCharaPropsData, event_id, bgm_id, reward_card_id, rank1_pt, rank2_pt, rank3_pt)

// One modification step of a sealed character.
struct EventEnhanceCharaModsData {
  int event_id = 0;
  int mod_type = 0;
  int no = 0;
  int mod_val = 0;
  int mod_val2 = 0;
  int cost = 0;
  int release_terms_quest_id = 0;
  std::string lock_toast_text;
  int activate_total_cost = 0;
};
ENGINE_JSON_FIELDS(EventEnhanceCharaModsData, event_id, mod_type, no, mod_val, mod_val2, cost, release_terms_quest_id,
                   lock_toast_text, activate_total_cost)

// "event_sealed_chara_props.asset"; rows are keyed by event.
struct EventEnhanceCharaPropsDataTable {
  static constexpr std::string_view kSerializedType = "EventEnhanceCharaPropsDataTable";
  std::vector<EventEnhanceCharaPropsData> table;
  // Scans from the front, so the first row of an event hides later ones with the same id.
  const EventEnhanceCharaPropsData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.event_id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(EventEnhanceCharaPropsDataTable, table)

// "event_sealed_chara_mods.asset"; rows are keyed by event.
struct EventEnhanceCharaModsDataTable {
  static constexpr std::string_view kSerializedType = "EventEnhanceCharaModsDataTable";
  std::vector<EventEnhanceCharaModsData> table;
  // Gives just the first mod row of the event; FindEventEnhanceCharacterMods gathers them all.
  const EventEnhanceCharaModsData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.event_id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(EventEnhanceCharaModsDataTable, table)

// The sealed-character rows, taken from the table manager's cache.
class EventEnhanceCharacter {
 public:
  // Looks for the tables at once. If there is no table manager at that moment, both stay null
  // until Init or SetTables is called.
  EventEnhanceCharacter() { Init(); }

  void Init();
  void Clear() {
    m_propsDataTable.reset();
    m_modsDataTable.reset();
  }
  // Tests hand the tables in directly.
  void SetTables(std::shared_ptr<const EventEnhanceCharaPropsDataTable> props,
                 std::shared_ptr<const EventEnhanceCharaModsDataTable> mods) {
    // Both tables are replaced, even by null, which makes the matching lookup find nothing.
    m_propsDataTable = std::move(props);
    m_modsDataTable = std::move(mods);
  }

  const EventEnhanceCharaPropsData* FindEventEnhanceCharacterProps(int eventId) const {
    return m_propsDataTable ? m_propsDataTable->GetData(eventId) : nullptr;
  }
  std::vector<const EventEnhanceCharaModsData*> FindEventEnhanceCharacterMods(int eventId) const;

 private:
  std::shared_ptr<const EventEnhanceCharaPropsDataTable> m_propsDataTable;
  std::shared_ptr<const EventEnhanceCharaModsDataTable> m_modsDataTable;
};
