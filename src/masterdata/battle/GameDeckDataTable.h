#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// Deck-size template of one section: decks at start and at most, units per deck at start and at most.
struct GameDeckData {
  std::string section;
  int label_max_len = 0;
  int init_composition_cpacity = 0;
  int max_composition_cpacity = 0;
  int init_slot_capacity = 0;
  int max_slot_capacity = 0;
};
ENGINE_JSON_FIELDS(GameDeckData, section, label_max_len, init_composition_cpacity, max_composition_cpacity,
                   init_slot_capacity, max_slot_capacity)

// "composition_template.asset"
struct GameDeckDataTable {
  static constexpr std::string_view kSerializedType = "GameDeckDataTable";
  std::vector<GameDeckData> table;

  static constexpr int DECK_SECTION_UNIT_DECK = 0;
  // Section 0 is the unit deck; every other number names no section.
  static std::string ConvertSection(int section) { return section == DECK_SECTION_UNIT_DECK ? "unit_deck" : ""; }
  const GameDeckData* GetData(int section) const { return GetData(ConvertSection(section)); }
  const GameDeckData* GetData(std::string_view section) const {
    return cTableLookup::First(table, [section](const GameDeckData& r) { return r.section == section; });
  }
  const GameDeckData* GetData(const char* section) const { return GetData(std::string_view(section)); }
};
ENGINE_JSON_FIELDS(GameDeckDataTable, table)
