/*
 * Gives a placed board cell its number, board position and click callback, and exports it as a
 * table row. Setup has to run first: until then the index is -1, so CopyTo would write id 0, and a
 * click does nothing.
 */
#include "boardgame/scene/SugorokuCell.h"

#include <utility>

#include "battle/core/system/SortLayer.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/scene/SugorokuBoard.h"

void SugorokuCell::Setup(engine::Ref<SugorokuBoard> board, int cellIndex, ClickAction onCellClickAction) {
  SortLayer::SetDepth(transform(), SortLayer::Type::SummonPoint);
  m_board = board;
  m_cellIndex = cellIndex;
  // Without a board the position falls back to the cell's own local one.
  m_boardPosition = board != nullptr ? board->GetBoardPosition(*transform()) : transform()->localPosition();
  m_onCellClickAction = std::move(onCellClickAction);
  SetDestinationMark(false);
  // The hook runs last, so an override finds index, position and callback already set.
  ActLateSetup();
}

cSugorokuCellData SugorokuCell::CopyTo(cSugorokuCellData data) const {
  data.id = m_cellIndex + 1;
  data.cell_number = m_cellIndex + 1;
  const auto* context = m_board != nullptr ? m_board->Context().get() : nullptr;
  data.stage_id = context != nullptr && context->Data() != nullptr ? context->Data()->stage_id : 0;
  data.cell_category = m_category;
  data.values = m_values;
  data.flags = static_cast<uint32_t>(m_flags);
  data.connections.clear();
  for (const auto& connection : m_connections) {
    // Rows number cells from 1: a connection at list position 4 is written as 5, which leaves 0
    // free for one that is not found.
    int number = 0;
    if (m_board != nullptr && connection != nullptr) {
      const auto& cells = m_board->CellList();
      for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == connection) {
          number = static_cast<int>(i) + 1;
          break;
        }
      }
    }
    data.connections.push_back(number);
  }
  return data;
}

void SugorokuCell::SetDestinationMark(bool active) {
  if (m_destinationMark != nullptr) m_destinationMark->SetActive(active);
}

void SugorokuCell::OnCellClick() {
  if (m_onCellClickAction) m_onCellClickAction(engine::Ref<SugorokuCell>(this));
}

void SugorokuCell::OnCloned(const engine::CloneMap& map) {
  for (auto& connection : m_connections) connection = map(connection);
  m_destinationMark = map(m_destinationMark);
}
