/*
 * Places a window's canvases and sorting groups relative to one base order. SetupUICanvas does the
 * placing and, on the way, fills two maps with the order each target had when it was first met.
 * The maximum queries read those maps and not the target lists, so until the first SetupUICanvas
 * they give the plain base order. Cloning moves lists and maps over to the copy's own objects.
 */
#include "foundation/screen/CanvasOrderController.h"

#include <algorithm>
#include <optional>

namespace {

// Places each target from its remembered template order, remembering it on first sight, so the
// targets never drift however often the window moves.
template <class T>
void PlaceFromTemplate(const std::vector<engine::Ref<T>>& targets, std::unordered_map<engine::Ref<T>, int>& defaults,
                       int orderInLayer) {
  for (const auto& target : targets) {
    if (target == nullptr) continue;
    auto it = defaults.find(target);
    // The order must be read before the write below changes it. A target made with 5 goes to 605
    // for base 600 and then to 905 for base 900; reading it anew each time would give 1505.
    if (it == defaults.end()) it = defaults.emplace(target, target->sortingOrder()).first;
    target->SetSortingOrder(orderInLayer + it->second);
  }
}

template <class T>
int HighestOrZero(const std::unordered_map<engine::Ref<T>, int>& defaults) {
  // Starting from no value instead of 0 lets negative orders count: -10 and -5 give -5, and 0 is
  // left for a map without live targets.
  std::optional<int> highest;
  for (const auto& [target, order] : defaults) {
    if (target == nullptr) continue;
    highest = highest ? std::max(*highest, order) : order;
  }
  return highest.value_or(0);
}

template <class T>
void MapKeys(std::unordered_map<engine::Ref<T>, int>& defaults, const engine::CloneMap& map) {
  // Map keys cannot be changed in place, so the map is rebuilt. The orders are carried over
  // because a target that has already been moved no longer shows its template order.
  std::unordered_map<engine::Ref<T>, int> copied;
  for (const auto& [target, order] : defaults) copied.emplace(map(target), order);
  defaults = std::move(copied);
}

}  // namespace

void CanvasOrderController::SetupUICanvas(int orderInLayer) {
  if (m_baseCanvas != nullptr) m_baseCanvas->SetSortingOrder(orderInLayer);
  PlaceFromTemplate(uiCanvasList, m_defaultCanvasOrder, orderInLayer);
  PlaceFromTemplate(m_sortingGroup, m_defaultSortingGroupOrder, orderInLayer);
}

int CanvasOrderController::BaseCanvasSortingOrder() const {
  return m_baseCanvas != nullptr ? m_baseCanvas->sortingOrder() : 0;
}

int CanvasOrderController::CanvasMaxSortingOrder() const {
  return BaseCanvasSortingOrder() + HighestOrZero(m_defaultCanvasOrder);
}

int CanvasOrderController::SortingGroupMaxSortingOrder() const {
  return BaseCanvasSortingOrder() + HighestOrZero(m_defaultSortingGroupOrder);
}

void CanvasOrderController::OnCloned(const engine::CloneMap& map) {
  m_baseCanvas = map(m_baseCanvas);
  for (auto& c : uiCanvasList) c = map(c);
  for (auto& g : m_sortingGroup) g = map(g);
  MapKeys(m_defaultCanvasOrder, map);
  MapKeys(m_defaultSortingGroupOrder, map);
}
