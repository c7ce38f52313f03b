#pragma once

// STAND-IN for the sub-skill combining subsystem's check whether a recipe can be combined now.
// It counts the held sub-skills of the recipe's specific materials (the ability lookup's held
// counts); a material that asks for any sub-skill of a rarity is not counted here and answers
// false (logged). The sub-skill combining issue replaces this file.

#include "masterdata/event/training/cSubSkillRecipeTable.h"

class SubSkillCombineUtil {
 public:
  // True when every material is held in the count the recipe lists it.
  static bool CanCombine(const cSubSkillRecipeData& recipeData);
};
