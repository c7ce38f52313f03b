/*
 * Pairs weather ids with names and looks a pair up by id; the row pointer that GetData returns is
 * not owned by the caller, so the table must outlive it.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"

struct cWeatherData {
  int id = 0;
  std::string name;
};
ENGINE_JSON_FIELDS(cWeatherData, id, name)

// "weather_list.asset"
struct cWeatherDataTable {
  static constexpr std::string_view kSerializedType = "cWeatherDataTable";
  std::vector<cWeatherData> table;

  const cWeatherData* GetData(int id) const {
    return cTableLookup::First(table, [id](const cWeatherData& r) { return r.id == id; });
  }
};
ENGINE_JSON_FIELDS(cWeatherDataTable, table)
