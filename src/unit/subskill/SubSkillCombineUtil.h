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

// The material slot rules of sub-skill combining (whether a recipe can be combined at all is
// SubSkillRecipeCheck's).
class SubSkillCombineUtil {
 public:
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
