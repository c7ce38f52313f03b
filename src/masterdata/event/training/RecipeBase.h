#pragma once

#include <string>

#include "engine/json/RecordFields.h"

// One material line: a resource id and the amount needed.
struct RecipeBase {
  std::string recipe;
  int count = 0;
};
ENGINE_JSON_FIELDS(RecipeBase, recipe, count)
