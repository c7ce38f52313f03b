#pragma once

#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/battle/cArtifactDataBase.h"
#include "masterdata/cDataTableBase.h"

struct cUnitLvBuffData : cArtifactDataBase {
  int class_id = 0;
  int rarity_id = 0;
  int lv = 0;  // the unit level from which the ability applies
  int ability_id = 0;
};
ENGINE_JSON_FIELDS(cUnitLvBuffData, id, class_id, rarity_id, lv, ability_id)

// "unit_lv_buff.asset": rows sorted by class_id, and within a class by rarity in ascending lv.
struct cUnitLvBuffTable : cDataTableBase<cUnitLvBuffData> {
  // The first row of the class, or -1.
  int GetStartIndexByClassId(int classId) const;
  // The abilities of the class and rarity whose level the unit has reached; stops at the first
  // row of the rarity above the level.
  std::vector<int> EnumerateActiveAbilityList(int classId, int rarityId, int level) const;
};
ENGINE_JSON_FIELDS(cUnitLvBuffTable, table)
