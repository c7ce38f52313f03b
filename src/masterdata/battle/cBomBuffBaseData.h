#pragma once

#include "engine/json/RecordFields.h"

// One threshold row of a bom buff table. The reference value is the summed bom level or the
// number of boms possessed, depending on the table.
struct cBomBuffBaseData {
  int id = 0;
  int active_min = 0;  // lowest reference value at which the row applies
  int active_max = 0;  // highest one; 0 or less: no upper bound
  int ability_id = 0;  // 0: the row grants nothing
};
ENGINE_JSON_FIELDS(cBomBuffBaseData, id, active_min, active_max, ability_id)
