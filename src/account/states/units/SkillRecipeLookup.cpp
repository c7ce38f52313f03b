/*
 * Forwards both recipe questions to the SkillDataBase singleton and keeps no state or cache of its
 * own.
 */
#include "account/states/units/SkillRecipeLookup.h"

#include "masterdata/talents/SkillDataBase.h"

const cSkillRecipeData* SkillRecipeLookup::GetRecipeData(int recipeId) {
  return SkillDataBase::Instance()->GetRecipeData(recipeId);
}

int SkillRecipeLookup::GetMaxLevel(int recipeId) { return SkillDataBase::Instance()->GetMaxLevel(recipeId); }
