#pragma once

// A small board for tests: five cells numbered 1 to 5 whose kinds have the abilities Goal,
// ForceBattle, Random and Battle, and a last kind without a cell-info row.

#include <memory>
#include <vector>

#include "boardgame/core/cSugorokuContext.h"
#include "masterdata/boardgame/SugorokuDataBase.h"

namespace sugoroku_test {

enum Cell : int { GoalCell = 0, ForceBattleCell = 1, RandomCell = 2, BattleCell = 3, UnknownCell = 4 };

// Binds the cell-info rows of the board's kinds (10 to 13; kind 14 has none).
inline void BindCellInfos() {
  auto infos = std::make_shared<cSugorokuCellInfoTable>();
  const eSugorokuAbilityType abilities[] = {eSugorokuAbilityType::Goal, eSugorokuAbilityType::ForceBattle,
                                            eSugorokuAbilityType::Random, eSugorokuAbilityType::Battle};
  int category = 10;
  for (eSugorokuAbilityType ability : abilities) {
    cSugorokuCellInfoData row;
    row.cell_category = category++;
    row.ability_id = static_cast<int>(ability);
    infos->table.push_back(row);
  }
  SugorokuDataBase::Instance()->SetTables(nullptr, nullptr, infos, nullptr);
}

// The board with the piece on the given cell index and the random cell's choice (-1: none).
inline std::shared_ptr<cSugorokuContext> Board(int currentIndex, int randomIndex = -1) {
  auto context = std::make_shared<cSugorokuContext>("sg-1", nullptr, 0, 1, 0);
  std::vector<cSugorokuCellData> cells;
  for (int i = 0; i < 5; ++i) {
    cSugorokuCellData cell;
    cell.cell_number = i + 1;
    cell.cell_category = 10 + i;
    cells.push_back(cell);
  }
  context->SetCellDataList(std::move(cells));
  context->SetCurrentCellIndex(currentIndex);
  context->SetRandomCellIndex(randomIndex);
  return context;
}

}  // namespace sugoroku_test
