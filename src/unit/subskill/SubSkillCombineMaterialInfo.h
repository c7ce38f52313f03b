/*
 * Holds the state of one material slot: what it needs, how many copies exist and where the chosen
 * copy comes from.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "masterdata/talents/cAttachAbilityDataTable.h"

// One material slot of the open combine popup; the popup owns the slots and alone writes them.
class SubSkillCombineMaterialInfo {
 public:
  enum class StateType : int { None = 0, Shortage = 1, Can = 2, Already = 3 };

  SubSkillCombineMaterialInfo(int id, StateType type, int64_t possNum, int64_t useNum, bool raritySpecify,
                              std::vector<cAttachAbilityData> abilityData)
      : Id(id),
        Type(type),
        PossNum(possNum),
        UseNum(useNum),
        SpecifyTargetDataList(std::move(abilityData)),
        m_isRaritySpecify(raritySpecify) {}

  bool IsRaritySpecify() const { return m_isRaritySpecify; }

  // Stays 0 in a rarity slot until a sub-skill has been chosen for it.
  int Id = 0;
  StateType Type = StateType::None;
  // The unit that gives up its copy; 0 means the copy comes from stock.
  int RemoveEquipUnitId = 0;
  int64_t PossNum = 0;
  int64_t UseNum = 0;
  std::vector<cAttachAbilityData> SpecifyTargetDataList;

 private:
  bool m_isRaritySpecify = false;
};
