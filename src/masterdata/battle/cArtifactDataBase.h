#pragma once

#include "engine/json/RecordFields.h"

// Base of the rows of id tables: one integer key.
struct cArtifactDataBase {
  int id = 0;
};
ENGINE_JSON_FIELDS(cArtifactDataBase, id)
