/*
 * Walks over the cell list by following connections, forwards or backwards, until the steps run
 * out or a cell stops the walk. CreateMoveRoute records the cells passed, while
 * CollectDestinations records just the ends and calls itself for each way of an open branch. Both
 * apply the same stop rules in the same order, so a change to one belongs in the other.
 * Connections hold cell numbers and walks hold list indices; StepIndex converts between them.
 */
#include "boardgame/core/cSugorokuPathUtl.h"

#include <algorithm>
#include <string>

#include "boardgame/core/cSugorokuDataUtl.h"
#include "engine/core/Debug.h"

// Returns a position in the list, not a cell number: {12, 7, 9} gives 1. Of equal numbers the
// first wins.
int cSugorokuPathUtl::ResolveBackBranch(const std::vector<int>& connections) {
  if (connections.empty()) return 0;
  return static_cast<int>(std::min_element(connections.begin(), connections.end()) - connections.begin());
}

int cSugorokuPathUtl::StepIndex(const std::vector<cSugorokuCellData>& cellList, const std::vector<int>& connections,
                                std::size_t position) {
  // Catches a chosen position beyond the branch's ways; both walks take -1 as the end.
  if (position >= connections.size()) {
    engine::Debug::LogError("board game: branch position " + std::to_string(position) + " outside " +
                            std::to_string(connections.size()) + " connections");
    return -1;
  }
  const int index = cSugorokuDataUtl::IndexOfNumber(cellList, connections[position]);
  if (index < 0)
    engine::Debug::LogError("board game: connection to cell " + std::to_string(connections[position]) + " not on the map");
  return index;
}

void cSugorokuPathUtl::CreateMoveRoute(std::vector<int>& result, const std::vector<cSugorokuCellData>& cellList,
                                       int cellIndex, int remain, std::optional<int> selectBranchIndex, bool isForward) {
  result.clear();
  if (remain < 1) return;
  int index = cellIndex;
  bool isFirstStep = true;
  while (index >= 0 && index < static_cast<int>(cellList.size())) {
    const cSugorokuCellData& cell = cellList[static_cast<std::size_t>(index)];
    const std::vector<int>& connections = cSugorokuDataUtl::GetConnections(cell, isForward);
    if (connections.empty()) break;
    // Tested on the cell the walk stands on, after it was recorded, so a forced stop is the last
    // cell of the route. The first step is exempt, or a walk could never leave such a cell.
    if (!isFirstStep && cSugorokuDataUtl::IsForceStop(cell)) break;
    std::size_t position = 0;
    if (connections.size() > 1) {
      // Filled in only if no position was given, and again at each later branch, since the value
      // is reset after use.
      if (!selectBranchIndex && !isForward) selectBranchIndex = ResolveBackBranch(connections);
      if (!selectBranchIndex) break;
      // A negative position counts as 0.
      position = static_cast<std::size_t>(std::max(0, *selectBranchIndex));
      // Used up here, so the next branch stops a forward walk instead of reusing a position meant
      // for this one.
      selectBranchIndex.reset();
    }
    const int next = StepIndex(cellList, connections, position);
    if (next < 0) break;
    result.push_back(next);
    index = next;
    isFirstStep = false;
    if (--remain <= 0) break;
  }
}

void cSugorokuPathUtl::CreateDestinationList(std::vector<int>& result, const std::vector<cSugorokuCellData>& cellList,
                                             int cellIndex, int remain, std::optional<int> selectBranchIndex,
                                             bool isForward) {
  // Needed because CollectDestinations only appends.
  result.clear();
  if (remain != 0) CollectDestinations(result, cellList, cellIndex, remain, selectBranchIndex, isForward, true);
}

void cSugorokuPathUtl::CollectDestinations(std::vector<int>& result, const std::vector<cSugorokuCellData>& cellList,
                                           int cellIndex, int remain, std::optional<int> selectBranchIndex, bool isForward,
                                           bool isFirstStep) {
  int index = cellIndex;
  while (remain > 0 && index >= 0 && index < static_cast<int>(cellList.size())) {
    const cSugorokuCellData& cell = cellList[static_cast<std::size_t>(index)];
    const std::vector<int>& connections = cSugorokuDataUtl::GetConnections(cell, isForward);
    if (connections.empty()) break;
    if (!isFirstStep && cSugorokuDataUtl::IsForceStop(cell)) break;
    // Counts the step before branching, so each way gets what is left after entering it: with 2
    // steps left at the branch, one remains beyond its first cell.
    --remain;
    std::size_t position = 0;
    if (connections.size() > 1) {
      if (!selectBranchIndex && !isForward) selectBranchIndex = ResolveBackBranch(connections);
      if (!selectBranchIndex) {
        for (std::size_t i = 0; i < connections.size(); ++i) {
          const int next = StepIndex(cellList, connections, i);
          // The first-step exemption ends here, so a forced stop directly behind the branch ends
          // that way.
          if (next >= 0) CollectDestinations(result, cellList, next, remain, std::nullopt, isForward, false);
        }
        // Each way has recorded its own end; falling through would add the branch cell as well.
        return;
      }
      position = static_cast<std::size_t>(std::max(0, *selectBranchIndex));
      selectBranchIndex.reset();
    }
    const int next = StepIndex(cellList, connections, position);
    if (next < 0) break;
    index = next;
    isFirstStep = false;
  }
  // Also reached when the walk was stopped early, so the end may lie fewer steps away than asked.
  result.push_back(index);
}
