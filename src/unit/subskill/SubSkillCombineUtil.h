#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "unit/subskill/SubSkillCombineMaterialInfo.h"

// The possession rules of sub-skill combining that screens use without the combine popup.
class SubSkillCombineUtil {
 public:
  // Whether the held and attached sub-skills cover every material of the recipe. Attached copies
  // count as available whichever unit carries them.
  static bool CanCombine(const cSubSkillRecipeData& recipe);
  // The first candidate, in list order, allowed by the purchase rule and not yet used up by the
  // counts so far; none when there is none.
  static std::optional<cAttachAbilityData> GetEnableTargetData(const cSubSkillRecipeData& recipe,
                                                               const std::vector<cAttachAbilityData>& candidates,
                                                               const std::map<int, int64_t>& counts);
  using Slots = std::vector<SubSkillCombineMaterialInfo>;

  // The owned units that carry the sub-skill, without those whose carried copies are all claimed
  // by slots already.
  static std::vector<int> GetEquipMaterialUnitList(int subSkillId, const Slots& slots);
  // The unit picker over that list; the callback receives the picked unit's inventory id.
  static void OpenEquipMaterialUnitList(int subSkillId, std::shared_ptr<const Slots> materialInfoData,
                                        std::function<void(int)> completeSetCallback);
  // How many slots are filled with that sub-skill.
  static int GetAlreadySetCount(const std::vector<SubSkillCombineMaterialInfo>& infoData, int id);
};
