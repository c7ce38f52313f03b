#pragma once

#include <string_view>

#include "engine/json/Record.h"

// A unit or bom card asset of the card folders. Only the key is read so far; the card's other
// fields join when the unit tables are built.
struct cUnitCard {
  static constexpr std::string_view kSerializedType = "cUnitCard";
  int id = 0;
};
ENGINE_JSON_FIELDS(cUnitCard, id)
