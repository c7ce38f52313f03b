#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/units/UnitCommonDataManager.h"

class IBattleTeamInfo;

// The unit page kinds of the unit menu states.
enum class eUnitState : int { TeamList = 0, UnitList = 1, UnitSelect = 2 };

// What the deck, unit-list and unit-select menu states pass on.
class cUnitStateData {
 public:
  int selectUnitIndex = -1;  // inventory id of the chosen unit
  int selectSlotIndex = 0;
  std::vector<UnitCommonDataManager::MaterialData> selectItemDataList;
  std::shared_ptr<IBattleTeamInfo> copyDeckTeamInfo;
};

class cUnitStateExpand {
 public:
  // The page kind's screen template; empty for any other value.
  static std::string GetPrefabPath(eUnitState state);
};
