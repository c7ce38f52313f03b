#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SortingGroup.h"
#include "engine/ui/Canvas.h"

// On the root of a window: moves the window's base canvas to an order and keeps every inner canvas
// and sorting group at its template distance above it, so a window can be moved as one block any number of times.
class CanvasOrderController : public engine::Cloneable<CanvasOrderController> {
 public:
  void SetBaseCanvas(engine::Ref<engine::Canvas> canvas) { m_baseCanvas = canvas; }
  void SetUICanvasList(std::vector<engine::Ref<engine::Canvas>> canvases) { uiCanvasList = std::move(canvases); }
  void SetSortingGroupList(std::vector<engine::Ref<engine::SortingGroup>> groups) { m_sortingGroup = std::move(groups); }

  void SetupUICanvas(int orderInLayer);
  int BaseCanvasSortingOrder() const;
  // Base order + the highest remembered inner template order (the base order when none is known).
  int CanvasMaxSortingOrder() const;
  // Base order + the highest remembered sorting-group template order (the base order when none).
  int SortingGroupMaxSortingOrder() const;
  int NextCanvasSortingOrder() const { return CanvasMaxSortingOrder() + 50; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::Canvas> m_baseCanvas;
  std::vector<engine::Ref<engine::Canvas>> uiCanvasList;
  std::unordered_map<engine::Ref<engine::Canvas>, int> m_defaultCanvasOrder;
  std::vector<engine::Ref<engine::SortingGroup>> m_sortingGroup;
  std::unordered_map<engine::Ref<engine::SortingGroup>, int> m_defaultSortingGroupOrder;
};
