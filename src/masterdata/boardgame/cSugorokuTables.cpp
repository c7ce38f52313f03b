/*
 * Works out which cells lead into each cell by searching every cell's connections for its id; if
 * cells 1 and 2 both connect to 3, cell 3 gets {1, 2}. Clearing first lets it run again on the
 * same board.
 */
#include "masterdata/boardgame/cSugorokuTables.h"

#include <algorithm>

void cSugorokuCellData::FillBackConnections(std::vector<cSugorokuCellData>& board) {
  for (auto& cell : board) {
    cell.back_connections.clear();
    for (const auto& from : board) {
      if (std::find(from.connections.begin(), from.connections.end(), cell.id) != from.connections.end()) {
        cell.back_connections.push_back(from.id);
      }
    }
  }
}
