/*
 * Builds the asset paths of stages and maps, and turns the map records of a loaded stage file into
 * the cells the board works with. The cells are copies, so changing them leaves the stage file
 * data as it was.
 */
#include "boardgame/core/SugorokuStageData.h"

#include <algorithm>

std::string SugorokuStageData::AssetPath(int stageId) {
  return "Sugoroku/Stage/Stage_" + std::to_string(stageId) + "/stage_data.asset";
}

std::string SugorokuStageData::MapAssetPath(int mapId) {
  const std::string id = std::to_string(mapId);
  return "Sugoroku/Map/Map_" + id + "/Map_" + id;
}

// The result points into Data.maps, so it is valid only while that list is unchanged.
const oSugorokuMapData* SugorokuStageData::FindMap(int mapId) const {
  for (const auto& map : Data.maps) {
    if (map.id == mapId) return &map;
  }
  return nullptr;
}

std::vector<cSugorokuCellData> SugorokuStageData::CreateCellDataList(int mapId) const {
  std::vector<cSugorokuCellData> cells;
  const oSugorokuMapData* map = FindMap(mapId);
  // An unknown map gives an empty list rather than an error.
  if (map == nullptr) return cells;
  for (const auto& source : map->cells) {
    cSugorokuCellData cell;
    cell.id = source.id;
    cell.stage_id = Data.id;
    // The id in the file serves as both the cell's id and its number, the key the list is sorted
    // by.
    cell.cell_number = source.id;
    cell.cell_category = source.category;
    cell.values = source.values;
    cell.connections = source.connections;
    cell.flags = static_cast<uint32_t>(source.flags);
    cells.push_back(std::move(cell));
  }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const cSugorokuCellData& a, const cSugorokuCellData& b) { return a.cell_number < b.cell_number; });
  // Runs on the complete list, since a cell's back connections come from other cells that lead to
  // it.
  cSugorokuCellData::FillBackConnections(cells);
  return cells;
}
