#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "masterdata/boardgame/cSugorokuTables.h"

class SugorokuBoard;

// One cell placed on a map. Its connections are the cells reachable forward, in the order branch
// choices refer to.
class SugorokuCell : public engine::Cloneable<SugorokuCell> {
 public:
  using ClickAction = std::function<void(engine::Ref<SugorokuCell>)>;

  int m_category = 0;
  std::vector<int> m_values;
  std::vector<engine::Ref<SugorokuCell>> m_connections;
  int m_flags = 0;
  engine::Ref<engine::GameObject> m_destinationMark;

  int Category() const { return m_category; }
  int Value() const { return m_values.empty() ? 0 : m_values.front(); }
  const std::vector<int>& Values() const { return m_values; }
  int Flags() const { return m_flags; }
  bool IsLoopPoint() const { return (m_flags & 1) != 0; }
  const std::vector<engine::Ref<SugorokuCell>>& Connections() const { return m_connections; }
  int CellIndex() const { return m_cellIndex; }
  engine::Vector3 BoardPosition() const { return m_boardPosition; }

  void Setup(engine::Ref<SugorokuBoard> board, int cellIndex, ClickAction onCellClickAction);
  // The cell's row; a connection to a cell outside the map's list is 0. The stage id is the
  // board context's.
  cSugorokuCellData CopyTo(cSugorokuCellData data) const;
  void SetDestinationMark(bool active);
  void OnCellClick();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  virtual void ActLateSetup() {}

 private:
  engine::Ref<SugorokuBoard> m_board;
  int m_cellIndex = -1;
  engine::Vector3 m_boardPosition;
  ClickAction m_onCellClickAction;
};
