#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/records/client/ItemRecords.h"
#include "ui/icons/data/cIconKeysData.h"

// One draw as the server answered it, passed from the draw road to the stage and the results.
class cGachaStateData {
 public:
  // One main prize with what it changed for the player.
  class Data {
   public:
    Data(std::shared_ptr<cIconKeysData> gachaData, bool isNew, bool isPointUp, bool isDup, int level,
         std::vector<ServerData::ItemData> dupItems)
        : GachaData(std::move(gachaData)),
          IsNew(isNew),
          IsPointUP(isPointUp),
          IsDup(isDup),
          Level(level),
          DupItems(std::move(dupItems)) {}

    std::shared_ptr<cIconKeysData> GachaData;
    bool IsNew = false;
    bool IsPointUP = false;
    bool IsDup = false;
    int Level = 0;
    std::vector<ServerData::ItemData> DupItems;
  };

  std::string gachaId;
  std::vector<std::shared_ptr<Data>> gachaDataArray;
  std::vector<std::shared_ptr<cIconKeysData>> extraDataArray;
  std::vector<std::shared_ptr<ServerData::ItemData>> rndExtraDataArray;
  int canvasOrderInLayer = 0;
  std::vector<std::shared_ptr<cIconKeysData>> extraPrevDataArray;

  // The drawn gacha's stage name; "Normal" when the gacha is not in the tables.
  std::string GetGachaPrefabPath() const;
  int GetGachaBgm() const;
};
