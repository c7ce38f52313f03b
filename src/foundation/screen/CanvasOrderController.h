#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

// On the root of a window: moves the window's base canvas to an order and keeps every inner canvas
// at its template distance above it, so a window can be moved as one block any number of times.
class CanvasOrderController : public engine::Cloneable<CanvasOrderController> {
 public:
  void SetBaseCanvas(engine::Ref<engine::Canvas> canvas) { m_baseCanvas = canvas; }
  void SetUICanvasList(std::vector<engine::Ref<engine::Canvas>> canvases) { uiCanvasList = std::move(canvases); }

  void SetupUICanvas(int orderInLayer);
  int BaseCanvasSortingOrder() const;
  // Base order + the highest remembered inner template order (the base order when none is known).
  int CanvasMaxSortingOrder() const;
  int NextCanvasSortingOrder() const { return CanvasMaxSortingOrder() + 50; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::Canvas> m_baseCanvas;
  std::vector<engine::Ref<engine::Canvas>> uiCanvasList;
  std::unordered_map<engine::Ref<engine::Canvas>, int> m_defaultCanvasOrder;
};
