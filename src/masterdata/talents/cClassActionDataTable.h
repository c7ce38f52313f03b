/*
 * Extends the skill record with point and duration values and finds class actions by id. Talents,
 * cool times and the overcharge skill are inherited from cSkillData.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"
#include "masterdata/talents/cSkillDataTable.h"

// A class action: a skill charged by points.
struct cClassActionData : cSkillData {
  int pointUpActionType = 0;
  int maxPoint = 0;
  int addPoint = 0;
  int durationTime = 0;

  int PointUpActionType() const { return pointUpActionType; }
  int MaxPoint() const { return maxPoint; }
  int AddPoint() const { return addPoint; }
  int DurationTime() const { return durationTime; }
};
// The inherited fields are listed again through the skill macro, so that they are read from the
// same JSON object as the four added here.
ENGINE_JSON_FIELDS(cClassActionData, PAV_SKILL_DATA_FIELDS, pointUpActionType, maxPoint, addPoint, durationTime)

// "class_action_data.asset"
struct cClassActionDataTable {
  static constexpr std::string_view kSerializedType = "cClassActionDataTable";
  std::vector<cClassActionData> table;

  const cClassActionData* GetData(int classActionId) const {
    // Gives nullptr for an unknown id, so callers must check before use.
    return cTableLookup::First(table, [classActionId](const cClassActionData& r) { return r.id == classActionId; });
  }
};
ENGINE_JSON_FIELDS(cClassActionDataTable, table)
