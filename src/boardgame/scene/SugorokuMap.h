#pragma once

#include <vector>

#include "boardgame/scene/SugorokuCell.h"
#include "engine/core/Vector2.h"

// One map of a stage, loaded from its template: the background and the cells.
class SugorokuMap : public engine::Cloneable<SugorokuMap> {
 public:
  engine::Vector2 m_mapSize{1920.f, 1080.f};
  engine::Ref<engine::Transform> m_backgroundRoot;
  engine::Ref<engine::Transform> m_cellRoot;
  float m_zoomExpansionLimitRate = 1.f;

  const std::vector<engine::Ref<SugorokuCell>>& CellList() const { return m_cellList; }
  engine::Vector2 MapSize() const { return m_mapSize; }
  const engine::Ref<engine::Transform>& BackgroundRoot() const { return m_backgroundRoot; }
  float ZoomExpansionLimitRate() const { return m_zoomExpansionLimitRate; }

  // Numbers the active cells in hierarchy order and gives the board's context their rows.
  void Setup(engine::Ref<SugorokuBoard> board, SugorokuCell::ClickAction onCellClickAction);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Ref<SugorokuCell>> m_cellList;
};
