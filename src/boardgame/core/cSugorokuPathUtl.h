#pragma once

#include <optional>
#include <vector>

#include "masterdata/boardgame/cSugorokuTables.h"

// Turns a number of steps into a walk and into the cells where a walk can end. A walk stops on a
// forced-battle cell (one that starts there leaves it), and on a forward branch without a chosen
// position; a backward walk takes the smallest cell number at a branch. A chosen position serves
// the first branch only.
class cSugorokuPathUtl {
 public:
  // The cell indices walked, start excluded.
  static void CreateMoveRoute(std::vector<int>& result, const std::vector<cSugorokuCellData>& cellList, int cellIndex,
                              int remain, std::optional<int> selectBranchIndex = std::nullopt, bool isForward = true);
  // Every cell index where the walk can end, each way of an open forward branch followed; a cell
  // may come more than once where ways meet.
  static void CreateDestinationList(std::vector<int>& result, const std::vector<cSugorokuCellData>& cellList, int cellIndex,
                                    int remain, std::optional<int> selectBranchIndex = std::nullopt, bool isForward = true);
  // The position of the smallest cell number.
  static int ResolveBackBranch(const std::vector<int>& connections);

 private:
  static void CollectDestinations(std::vector<int>& result, const std::vector<cSugorokuCellData>& cellList, int cellIndex,
                                  int remain, std::optional<int> selectBranchIndex, bool isForward, bool isFirstStep);
  // The index the connection at position leads to; -1 (logged) when the map does not hold it.
  static int StepIndex(const std::vector<cSugorokuCellData>& cellList, const std::vector<int>& connections,
                       std::size_t position);
};
