#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"

// Whether the player's sub-skills cover a combining recipe, by the possession counts of the
// ability table. Attached copies count as available whichever unit carries them.
class SubSkillRecipeCheck {
 public:
  // Whether the held and attached sub-skills cover every material of the recipe.
  static bool CanCombine(const cSubSkillRecipeData& recipe);
  // The first candidate, in list order, allowed by the purchase rule and not yet used up by the
  // counts so far; none when there is none.
  static std::optional<cAttachAbilityData> GetEnableTargetData(const cSubSkillRecipeData& recipe,
                                                               const std::vector<cAttachAbilityData>& candidates,
                                                               const std::map<int, int64_t>& counts);
};
