#pragma once

#include <memory>
#include <vector>

#include "account/units/UnitCommonDataManager.h"
#include "home/states/IBattleTeamInfo.h"
#include "ui/icons/data/UnitFeedingTotals.h"

// What the Unit and Deck states' pages share while the state lives.
struct cUnitStateData {
  int selectUnitIndex = -1;  // inventory id of the chosen unit
  int selectSlotIndex = 0;
  std::vector<UnitFeedingTotals::MaterialData> selectItemDataList;
  std::shared_ptr<IBattleTeamInfo> copyDeckTeamInfo;
};
