#pragma once

#include <string>
#include <vector>

#include "boardgame/core/cSugorokuDataUtl.h"
#include "engine/json/RecordFields.h"

struct oSugorokuCellData {
  int id = 0;
  int category = 0;
  std::vector<int> values;
  std::vector<int> connections;
  eSugorokuCellFlags flags = eSugorokuCellFlags::None;
};
ENGINE_JSON_FIELDS(oSugorokuCellData, id, category, values, connections, flags)

struct oSugorokuMapData {
  int id = 0;
  std::vector<oSugorokuCellData> cells;
};
ENGINE_JSON_FIELDS(oSugorokuMapData, id, cells)

struct oSugorokuStageData {
  int id = 0;
  std::string version;
  std::vector<oSugorokuMapData> maps;
};
ENGINE_JSON_FIELDS(oSugorokuStageData, id, version, maps)

// The stage file of one board-game stage; its version goes to the server with the start.
struct SugorokuStageData {
  std::string DataVersion;
  std::vector<int> MapIds;
  oSugorokuStageData Data;

  // "Sugoroku/Stage/Stage_{0}/stage_data.asset"; the id is formatted as an integer only.
  static std::string AssetPath(int stageId);
  // The map's template, "Sugoroku/Map/Map_{0}/Map_{0}".
  static std::string MapAssetPath(int mapId);
  // None when the stage file has no such map.
  const oSugorokuMapData* FindMap(int mapId) const;
  // The map's cells as board cells in cell-number order, back connections filled.
  std::vector<cSugorokuCellData> CreateCellDataList(int mapId) const;
};
ENGINE_JSON_FIELDS(SugorokuStageData, DataVersion, MapIds, Data)
