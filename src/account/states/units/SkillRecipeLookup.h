#pragma once

#include "masterdata/event/training/cSubSkillRecipeTable.h"

// The level-up recipes of skills ("recipe_skill.asset" in the table manager's cache).
class SkillRecipeLookup {
 public:
  // The first recipe row of the id; none without the table or the row.
  static const cSkillRecipeData* GetRecipeData(int recipeId);
  // 1 without a recipe row; else the largest level of its sets plus 1.
  static int GetMaxLevel(int recipeId);
};
