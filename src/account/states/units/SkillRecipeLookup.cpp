#include "account/states/units/SkillRecipeLookup.h"

#include <algorithm>

#include "masterdata/DataBaseManager.h"

const cSkillRecipeData* SkillRecipeLookup::GetRecipeData(int recipeId) {
  using pav::database::DataBaseManager;
  const auto db = DataBaseManager::Instance();
  if (db == nullptr) return nullptr;
  const auto table = db->LoadFromCache<cSkillRecipeTable>(DataBaseManager::FILE_NAME_SKILL_RECIPE_DATA);
  if (table == nullptr) return nullptr;
  for (const auto& row : table->table) {
    if (row.id == recipeId) return &row;
  }
  return nullptr;
}

int SkillRecipeLookup::GetMaxLevel(int recipeId) {
  const cSkillRecipeData* row = GetRecipeData(recipeId);
  if (row == nullptr) return 1;
  int top = 0;
  for (const auto& set : row->recipes) top = std::max(top, set.level);
  return top + 1;
}
