/*
 * Turns the base list's verdict on each node, visible or not, into row views taken from a pool. A
 * node that still has its cell gets the same view back. Otherwise a cell from the same template
 * that is hidden or has no node is taken over and set up again, and a new one is made only when
 * none is free. The functions for templates, creation and set-up must be assigned before Setup,
 * since the base's Setup already runs a pass over the nodes.
 */
#include "ui/lists/cPoolingScroll.h"

#include "engine/core/Debug.h"

cPoolingScroll::cPoolingScroll(const cPoolingScroll& other)
    : engine::Cloneable<cPoolingScroll, cRecycleScroll>(other),
      ContentCreateFunc(other.ContentCreateFunc),
      ContentCreateWithPrefabFunc(other.ContentCreateWithPrefabFunc),
      ContentPrefabFunc(other.ContentPrefabFunc),
      SetupContentFunc(other.SetupContentFunc) {}  // a copy starts with its own empty pool

cPoolingScroll::Cell* cPoolingScroll::FindCell(const IRecycleScrollNodePtr& node) {
  for (auto& cell : m_pool) {
    // A view destroyed from outside no longer serves its node.
    if (cell->Node == node && cell->Content() != nullptr) return cell.get();
  }
  return nullptr;
}

// Unlike FindCell, this also gives a cell whose view has been destroyed, so its Content() may be
// none.
const cPoolingScroll::Cell* cPoolingScroll::GetCellByNode(const IRecycleScrollNodePtr& node) const {
  if (node == nullptr) return nullptr;
  for (const auto& cell : m_pool) {
    if (cell->Node == node) return cell.get();
  }
  return nullptr;
}

cPoolingScroll::ContentRef cPoolingScroll::GetContentByNode(const IRecycleScrollNodePtr& node) const {
  const Cell* cell = GetCellByNode(node);
  return cell != nullptr ? cell->Content() : nullptr;
}

std::vector<cPoolingScroll::ContentRef> cPoolingScroll::GetPoolContents() const {
  std::vector<ContentRef> out;
  out.reserve(m_pool.size());
  for (const auto& cell : m_pool) out.push_back(cell->Content());
  return out;
}

void cPoolingScroll::ForceUpdateAllContents() {
  if (!SetupContentFunc) return;
  // The set-up may start a pass that adds cells, so the loop goes by index and holds its cell by a
  // shared pointer.
  for (std::size_t i = 0; i < m_pool.size(); ++i) {
    const std::shared_ptr<Cell> cell = m_pool[i];
    if (cell->Node != nullptr && cell->Content() != nullptr) SetupContentFunc(cell->Content(), cell->Node);
  }
}

void cPoolingScroll::HideAll() {
  for (const auto& cell : m_pool) {
    if (cell->Content() != nullptr) cell->Content()->Hide();
  }
}

void cPoolingScroll::Setup(std::vector<IRecycleScrollNodePtr> scrollNodeList) {
  // Hidden cells are free to be taken over. Without this, rows of nodes missing from the new list
  // would stay on screen.
  HideAll();
  cRecycleScroll::Setup(std::move(scrollNodeList));
}

void cPoolingScroll::Clear() {
  HideAll();
  cRecycleScroll::Clear();
}

void cPoolingScroll::ActUpdateNode(bool isVisible, const IRecycleScrollNodePtr& node, engine::Vector2 position, int) {
  const engine::Vector2 size = node->GetNodeSize();
  // position is the node's top-left corner with y up, so a 100 by 100 node at (0, -200) has its
  // centre at (50, -250).
  const engine::Vector2 centre{position.x + size.x / 2.f, position.y - size.y / 2.f};
  if (Cell* cell = FindCell(node)) {
    const ContentRef view = cell->Content();
    if (isVisible) {
      view->Show();
      // Plain scrolling only shows a kept view again; a forced pass also refills it.
      if (m_isForceUpdate && SetupContentFunc) SetupContentFunc(view, cell->Node);
    } else {
      view->Hide();
    }
    // Checked again because the set-up may have destroyed the view.
    if (view != nullptr) view->SetPosition(centre);
    return;
  }
  const ContentRef prefab = ContentPrefabFunc ? ContentPrefabFunc(node) : nullptr;
  if (!isVisible) {
    // A node without a cell has no view that could size it, so its template gets the chance.
    if (prefab != nullptr) prefab->ActUpdateNodeSizeInPrefab(node);
    return;
  }
  std::shared_ptr<Cell> cell;
  for (const auto& c : m_pool) {
    // A view serves only nodes of the template it was made from. Without a template function both
    // sides are none and match.
    if (c->Content() == nullptr || c->ContentPrefab.get() != prefab.get()) continue;
    if (c->Node == nullptr || !c->Content()->IsVisible()) {
      cell = c;
      break;
    }
  }
  if (cell == nullptr) {
    ContentRef view = ContentCreateWithPrefabFunc ? ContentCreateWithPrefabFunc(prefab) : nullptr;
    if (view == nullptr && ContentCreateFunc) view = ContentCreateFunc();
    if (view == nullptr) {
      engine::Debug::LogError("cPoolingScroll: no row view could be made for a visible node");
      return;
    }
    cell = std::make_shared<Cell>(view, prefab);
    m_pool.push_back(cell);
  }
  // Assigned before the set-up, so that a pass started from within it finds this cell and makes no
  // second view for the node.
  cell->Node = node;
  const ContentRef view = cell->Content();
  if (SetupContentFunc) SetupContentFunc(view, node);
  if (view == nullptr) return;  // the set-up destroyed it
  view->Show();
  view->SetPosition(centre);
}
