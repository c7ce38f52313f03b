#pragma once

#include <string_view>

#include "engine/json/Record.h"

// An enemy card asset of the enemy folder. Only the key is read so far; the other fields join
// when the battle tables are built.
struct cEnemyData {
  static constexpr std::string_view kSerializedType = "cEnemyData";
  int id = 0;
};
ENGINE_JSON_FIELDS(cEnemyData, id)
