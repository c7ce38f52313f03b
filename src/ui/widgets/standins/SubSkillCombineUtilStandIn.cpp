/*
 * Adds up what a recipe needs per material id, then compares each sum with the held count.
 */
#include "ui/widgets/standins/SubSkillCombineUtilStandIn.h"

#include <map>
#include <string>

#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/Debug.h"

bool SubSkillCombineUtil::CanCombine(const cSubSkillRecipeData& recipeData) {
  // Repeated ids are summed: materials 5, 5, 7 need two of 5, which entry-by-entry checks would
  // miss.
  std::map<int, int> needed;
  for (const cSubSkillRecipeData::MaterialData& material : recipeData.materials) {
    if (material.id == 0) {
      engine::Debug::LogError("SubSkillCombineUtil stand-in: materials by rarity are not counted (recipe " +
                              std::to_string(recipeData.recipe_id) + ")");
      return false;
    }
    ++needed[material.id];
  }
  for (const auto& [id, count] : needed) {
    if (AbilityDataBase::Instance()->GetPossessCount(id) < count) return false;
  }
  return true;
}
