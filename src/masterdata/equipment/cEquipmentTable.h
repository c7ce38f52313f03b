/*
 * Holds the equipment master rows and finds one by text item id or by numeric id. Both lookups
 * scan in table order and return a pointer into the table, or null when no row matches.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

// One piece of equipment: stat ranges over its levels, sale and smelting.
struct cEquipment {
  int id = 0;
  std::string name;
  std::string text;
  int rarity = 0;
  // Text key of the string lookups; letter case counts, so two ids differing only in case are
  // separate rows.
  std::string item_id;
  int max_level = 0;
  // From here to max_attack_interval the stats come in min and max pairs. They are only stored
  // here; nothing in this struct checks their order or works out a value for a level.
  int min_life = 0;
  int max_life = 0;
  int min_power = 0;
  int max_power = 0;
  int min_defense = 0;
  int max_defense = 0;
  int min_magic_resist = 0;
  int max_magic_resist = 0;
  int min_range = 0;
  int max_range = 0;
  int min_attack_speed = 0;
  int max_attack_speed = 0;
  int min_attack_interval = 0;
  int max_attack_interval = 0;
  int64_t sale_price = 0;
  bool salable = true;
  std::string smelting_cost_1;
  int smelting_count_1 = 0;
  int val_cap = 0;
  int sort_priority = 0;
};
// Must name a member for it to take part in the JSON reading and writing, so a new field has to be
// added here too.
ENGINE_JSON_FIELDS(cEquipment, id, name, text, rarity, item_id, max_level, min_life, max_life, min_power, max_power,
                   min_defense, max_defense, min_magic_resist, max_magic_resist, min_range, max_range, min_attack_speed,
                   max_attack_speed, min_attack_interval, max_attack_interval, sale_price, salable, smelting_cost_1,
                   smelting_count_1, val_cap, sort_priority)

// "equipment.asset"
struct cEquipmentTable {
  static constexpr std::string_view kSerializedType = "cEquipmentTable";
  std::vector<cEquipment> table;

  // By item id, matched exactly.
  const cEquipment* GetData(std::string_view itemId) const {
    return cTableLookup::First(table, [itemId](const cEquipment& r) { return r.item_id == itemId; });
  }
  // The first row wins if an id is repeated, and the pointer lasts only as long as the table's
  // storage does.
  const cEquipment* GetData(int id) const {
    return cTableLookup::First(table, [id](const cEquipment& r) { return r.id == id; });
  }
  // Keeps a text literal from turning into the int lookup.
  const cEquipment* GetData(const char* itemId) const { return GetData(std::string_view(itemId)); }
};
ENGINE_JSON_FIELDS(cEquipmentTable, table)
