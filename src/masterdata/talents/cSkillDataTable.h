/*
 * Holds skill rows as read from JSON and finds them by id. The row type is also the base of class
 * actions, which reuse its field list, so a change to the fields here reaches both tables.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "foundation/utils/cTableLookup.h"
#include "masterdata/talents/cAbilityTalent.h"

// A skill: cool-down and duration over its levels, its talents and its overcharge form.
struct cSkillData {
  int id = 0;
  std::string name;
  std::string text;
  // A row whose JSON leaves this out has one level, not zero.
  int maxLevel = 1;
  int minCoolTime = 0;
  int maxCoolTime = 0;
  int minDurationTime = 0;
  int maxDurationTime = 0;
  std::vector<cAbilityTalent> talentList;
  bool isInvalidAutoSkill = false;
  int recipeId = 0;
  int overChargeSkillId = 0;

  int Id() const { return id; }
  const std::string& Name() const { return name; }
  const std::string& Text() const { return text; }
  int MinCoolTime() const { return minCoolTime; }
  int MaxCoolTime() const { return maxCoolTime; }
  int MinDurationTime() const { return minDurationTime; }
  int MaxDurationTime() const { return maxDurationTime; }
  bool IsInvalidAutoSkill() const { return isInvalidAutoSkill; }
  int RecipeId() const { return recipeId; }
  int OverChargeSkillId() const { return overChargeSkillId; }
  const std::vector<cAbilityTalent>& talent() const { return talentList; }
};

// A new member of cSkillData must be added here too, or it keeps its default whatever the JSON
// says, in skills and class actions alike.
#define PAV_SKILL_DATA_FIELDS                                                                                           \
  id, name, text, maxLevel, minCoolTime, maxCoolTime, minDurationTime, maxDurationTime, talentList, isInvalidAutoSkill, \
      recipeId, overChargeSkillId

ENGINE_JSON_FIELDS(cSkillData, PAV_SKILL_DATA_FIELDS)

// "skill_data.asset"
struct cSkillDataTable {
  static constexpr std::string_view kSerializedType = "cSkillDataTable";
  std::vector<cSkillData> table;

  const cSkillData* GetData(int skillId) const {
    // The result points into table and is nullptr for an unknown id; changing the table's size can
    // leave it dangling.
    return cTableLookup::First(table, [skillId](const cSkillData& r) { return r.id == skillId; });
  }
};
ENGINE_JSON_FIELDS(cSkillDataTable, table)
