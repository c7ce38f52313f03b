#pragma once

// STAND-IN for the board-game event's context as a battle started from the board game carries
// it: the transaction id, the deck to fight with, the map's cells with the one the piece stands
// on, and the cell the random cell of this turn chose. The board-game issue replaces this file.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/boardgame/cSugorokuTables.h"

class DeckData;

class cSugorokuContext {
 public:
  std::string Txid;
  std::shared_ptr<::DeckData> DeckData;
  std::vector<cSugorokuCellData> CellDataList;
  int CurrentCellIndex = 0;
  // -1 when the random cell chose none this turn.
  int RandomCellIndex = -1;
  // The units that already fought in this run, by inventory id.
  std::vector<int> AlreadySortieUnitInvIdList;

  void SetDeckData(std::shared_ptr<::DeckData> deck) { DeckData = std::move(deck); }

  // None when the index lies outside the cells.
  const cSugorokuCellData* CurrentCellData() const { return CellAt(CurrentCellIndex); }
  const cSugorokuCellData* CellAt(int index) const {
    return index >= 0 && index < static_cast<int>(CellDataList.size()) ? &CellDataList[static_cast<std::size_t>(index)]
                                                                        : nullptr;
  }
};
