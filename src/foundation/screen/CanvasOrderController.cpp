#include "foundation/screen/CanvasOrderController.h"

#include <algorithm>
#include <optional>

void CanvasOrderController::SetupUICanvas(int orderInLayer) {
  if (m_baseCanvas != nullptr) m_baseCanvas->SetSortingOrder(orderInLayer);
  for (const auto& canvas : uiCanvasList) {
    if (canvas == nullptr) continue;
    auto it = m_defaultCanvasOrder.find(canvas);
    if (it == m_defaultCanvasOrder.end()) it = m_defaultCanvasOrder.emplace(canvas, canvas->sortingOrder()).first;
    canvas->SetSortingOrder(orderInLayer + it->second);
  }
}

int CanvasOrderController::BaseCanvasSortingOrder() const {
  return m_baseCanvas != nullptr ? m_baseCanvas->sortingOrder() : 0;
}

int CanvasOrderController::CanvasMaxSortingOrder() const {
  std::optional<int> highest;
  for (const auto& [canvas, order] : m_defaultCanvasOrder) {
    if (canvas == nullptr) continue;
    highest = highest ? std::max(*highest, order) : order;
  }
  return BaseCanvasSortingOrder() + highest.value_or(0);
}

void CanvasOrderController::OnCloned(const engine::CloneMap& map) {
  m_baseCanvas = map(m_baseCanvas);
  for (auto& c : uiCanvasList) c = map(c);
  std::unordered_map<engine::Ref<engine::Canvas>, int> copied;
  for (const auto& [canvas, order] : m_defaultCanvasOrder) copied.emplace(map(canvas), order);
  m_defaultCanvasOrder = std::move(copied);
}
