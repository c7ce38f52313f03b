#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "deck/copy/IBattleTeamInfo.h"

// What the Unit and Deck states' pages share while the state lives.
struct cUnitStateData {
  struct SelectItem {
    std::string ItemId;
    int64_t Num = 0;
  };
  int selectUnitIndex = -1;
  int selectSlotIndex = 0;
  std::vector<SelectItem> selectItemDataList;
  std::shared_ptr<IBattleTeamInfo> copyDeckTeamInfo;
};
