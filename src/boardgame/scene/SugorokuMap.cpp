/*
 * Collects a map's cells, numbers them by their place in the list and hands their data rows to the
 * board's context, once FillBackConnections has worked on the complete set.
 */
#include "boardgame/scene/SugorokuMap.h"

#include "battle/core/system/SortLayer.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/scene/SugorokuBoard.h"

void SugorokuMap::Setup(engine::Ref<SugorokuBoard> board, SugorokuCell::ClickAction onCellClickAction) {
  if (m_backgroundRoot != nullptr) SortLayer::SetDepth(m_backgroundRoot.get(), SortLayer::Type::BackGround);
  // Cleared first, so without a cell root the context receives an empty list, not old cells.
  m_cellList.clear();
  if (m_cellRoot != nullptr) m_cellList = m_cellRoot->gameObject()->GetComponentsInChildren<SugorokuCell>(false);
  std::vector<cSugorokuCellData> cells;
  cells.reserve(m_cellList.size());
  for (size_t i = 0; i < m_cellList.size(); ++i) {
    m_cellList[i]->Setup(board, static_cast<int>(i), onCellClickAction);
  }
  // Every cell is numbered before any row names its connections.
  for (const auto& cell : m_cellList) cells.push_back(cell->CopyTo({}));
  cSugorokuCellData::FillBackConnections(cells);
  // The rows are moved out; the map itself keeps only the cell references.
  if (board != nullptr && board->Context() != nullptr) board->Context()->SetCellDataList(std::move(cells));
}

void SugorokuMap::OnCloned(const engine::CloneMap& map) {
  m_backgroundRoot = map(m_backgroundRoot);
  m_cellRoot = map(m_cellRoot);
  for (auto& cell : m_cellList) cell = map(cell);
}
