#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/event/training/RecipeBase.h"

// One sub-skill combining recipe.
struct cSubSkillRecipeData {
  // A specific sub-skill (id), or any held one of a rarity (id 0).
  struct MaterialData {
    int id = 0;
    std::string rarity;
  };

  std::vector<MaterialData> materials;
  int recipe_id = 0;
  int combinedsubskill_id = 0;
  bool include_purchase = false;
};
ENGINE_JSON_FIELDS(cSubSkillRecipeData::MaterialData, id, rarity)
ENGINE_JSON_FIELDS(cSubSkillRecipeData, materials, recipe_id, combinedsubskill_id, include_purchase)

// "subskill_recipe_data.asset".
struct cSubSkillRecipeTable {
  static constexpr std::string_view kSerializedType = "cSubSkillRecipeTable";
  std::vector<cSubSkillRecipeData> table;
  const cSubSkillRecipeData* GetData(int id) const {
    for (const auto& row : table) {
      if (row.recipe_id == id) return &row;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cSubSkillRecipeTable, table)

// The materials of one level.
struct PecipeSet {
  int level = 0;
  std::vector<RecipeBase> recipe;
};
ENGINE_JSON_FIELDS(PecipeSet, level, recipe)

// The level-up materials of one skill or ability.
struct cSkillRecipeData {
  int id = 0;
  std::vector<PecipeSet> recipes;
};
ENGINE_JSON_FIELDS(cSkillRecipeData, id, recipes)

// "recipe_skill.asset" and "recipe_ability.asset".
struct cSkillRecipeTable {
  static constexpr std::string_view kSerializedType = "cSkillRecipeTable";
  std::vector<cSkillRecipeData> table;
  // The first row of the id, then its first set of the level; none when either is missing.
  const PecipeSet* GetData(int id, int level) const {
    for (const auto& row : table) {
      if (row.id != id) continue;
      for (const auto& set : row.recipes) {
        if (set.level == level) return &set;
      }
      return nullptr;
    }
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(cSkillRecipeTable, table)
