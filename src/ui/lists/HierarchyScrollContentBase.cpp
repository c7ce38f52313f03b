/*
 * Sizes a foldable row and shows its children through a pool of views. Setup gives the children
 * their size, lets the base class bind the node and size the row, then places the children. Fold
 * changes only resize, through ActUpdateNodeSize; views are placed by RefreshChilds, which Setup
 * and SetPosition call. During one pass the first entries of m_childDatas, up to used, are taken,
 * and the rest are hidden at its end.
 */
#include "ui/lists/HierarchyScrollContentBase.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/utils/cMathUtl.h"
#include "foundation/utils/cRectOffsetUtl.h"
#include "foundation/utils/cRectUtl.h"
#include "foundation/utils/cTransformUtl.h"

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

}  // namespace

// The copy constructor takes these references over from the source row, so they go through the map
// after the base class has handled its own.
void HierarchyScrollContentBase::OnCloned(const engine::CloneMap& map) {
  FoldableScrollContentBase::OnCloned(map);
  m_mainContent = map(m_mainContent);
  m_childContentBase = map(m_childContentBase);
  m_childArea = map(m_childArea);
}

std::shared_ptr<cHierarchyScrollNode> HierarchyScrollContentBase::HierarchyNode() const {
  return std::dynamic_pointer_cast<cHierarchyScrollNode>(m_node);
}

engine::Vector2 HierarchyScrollContentBase::CalcChildAreaSize(const cHierarchyScrollNode& selfNode) const {
  float width = 0.f;
  float height = 0.f;
  int counted = 0;
  const float spacing = m_childLayout.Enabled ? m_childLayout.Spacing.y : 0.f;
  for (const auto& child : selfNode.ChildNodes()) {
    if (child == nullptr || child->IsExclude()) continue;
    const engine::Vector2 size = child->GetNodeSize();
    width = std::max(width, size.x);
    // Spacing goes in before each counted child but the first, so excluded children leave no gap.
    // Two children 50 high with spacing 10 and vertical padding 10 give 50 + 10 + 50 + 10 = 120.
    if (counted > 0) height += spacing;
    height += size.y;
    ++counted;
  }
  if (m_childLayout.Enabled) {
    width += static_cast<float>(m_childLayout.Padding.horizontal());
    height += static_cast<float>(m_childLayout.Padding.vertical());
  }
  if (auto* own = dynamic_cast<const engine::RectTransform*>(transform())) width = std::max(width, own->rect().width);
  return {width, height};
}

void HierarchyScrollContentBase::Setup(engine::Ref<cRecycleScroll> recycleScroll,
                                       std::shared_ptr<cFoldableScrollNode> node) {
  const auto hierarchy = std::dynamic_pointer_cast<cHierarchyScrollNode>(node);
  if (hierarchy == nullptr) {
    engine::Debug::LogError("HierarchyScrollContentBase: the node is not a hierarchy node");
    return;
  }
  // This must precede the base Setup, which calls ActUpdateNodeSize and so already sums the
  // children's sizes.
  if (m_childContentBase != nullptr) {
    if (auto* childRect = dynamic_cast<engine::RectTransform*>(m_childContentBase->transform())) {
      const engine::Vector2 size = childRect->rect().size();
      for (const auto& child : hierarchy->ChildNodes()) {
        if (child != nullptr) child->NodeSize = size;
      }
    }
  }
  // A zero corner means not measured yet. It is taken before the base Setup resizes the row and
  // the area, in the row's local space, the same space as m_defaultRect.
  if (m_childAreaTopLeft.sqrMagnitude() < 1e-10f && m_childArea != nullptr) {
    const engine::Rect area = cRectTransformUtl::GetLocalRect(*m_childArea, *transform());
    m_childAreaTopLeft = {area.xMin(), area.yMax()};
  }
  FoldableScrollContentBase::Setup(recycleScroll, hierarchy);
  if (m_childContentBase != nullptr) m_childContentBase->Hide();
  ActMainSetup(m_mainContent, hierarchy);
  RefreshChilds();
}

void HierarchyScrollContentBase::ActUpdateNodeSize() {
  const auto node = HierarchyNode();
  if (node == nullptr) return;
  const engine::Vector2 size = m_defaultRect.size();
  const float bottom = m_defaultRect.yMin();
  const float childHeight = CalcChildAreaSize(*node).y;
  // Only the part of the children below the row's bottom edge makes it grow. With bottom -50, area
  // top -50 and 200 of children, the overflow is -50 - (-250) = 200; with area top 50 and 80 of
  // children they end at -30, inside the row, and it is 0.
  const float overflow = std::max(0.f, bottom - (m_childAreaTopLeft.y - childHeight));
  const float open = OpenFactor(node->FoldProgress);
  if (m_childArea != nullptr) engine::RectTransformUtility::SetSizeWithCurrentAnchors(*m_childArea, 1, childHeight * open);
  // Axis 1 is the height. It is computed from the default rectangle, so repeated calls during a
  // fold do not add up.
  if (m_transform != nullptr)
    engine::RectTransformUtility::SetSizeWithCurrentAnchors(*m_transform, 1, size.y + overflow * open);
  node->NodeSize = {size.x, size.y + overflow * open};
}

// Works on a template that was never set up, so it measures the current rectangles instead of
// m_transform and m_defaultRect, and writes to the node alone.
void HierarchyScrollContentBase::ActUpdateNodeSizeInPrefab(const IRecycleScrollNodePtr& node) {
  const auto hierarchy = std::dynamic_pointer_cast<cHierarchyScrollNode>(node);
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  if (hierarchy == nullptr || own == nullptr) return;
  const engine::Rect rect = own->rect();
  const float childHeight = CalcChildAreaSize(*hierarchy).y;
  // Measured from the lower edge of the template's child area.
  const float reference = m_childArea != nullptr ? cRectTransformUtl::GetLocalRect(*m_childArea, *own).yMin() : 0.f;
  const float overflow = std::max(0.f, rect.yMin() - (reference - childHeight));
  const float open = OpenFactor(hierarchy->FoldProgress);
  hierarchy->NodeSize = {rect.width, rect.height + overflow * open};
}

void HierarchyScrollContentBase::SetPosition(engine::Vector2 pos) {
  FoldableScrollContentBase::SetPosition(pos);
  // Moving the row changes which children lie in the viewport.
  if (m_node != nullptr) RefreshChilds();
}

void HierarchyScrollContentBase::HideChildrenFrom(std::size_t used) {
  for (std::size_t i = used; i < m_childDatas.size(); ++i) {
    if (m_childDatas[i].Content != nullptr) m_childDatas[i].Content->Hide();
  }
}

bool HierarchyScrollContentBase::TakeChildView(const std::shared_ptr<cHierarchyScrollNode>& child, const engine::Rect& rect,
                                               std::size_t used) {
  // Looks for a view in three steps: one already bound to this child, then a hidden one, then a
  // new copy of the template. Entries before used belong to children placed earlier in this pass
  // and are not searched.
  std::size_t found = m_childDatas.size();
  for (std::size_t i = used; i < m_childDatas.size(); ++i) {
    if (m_childDatas[i].Node == child) {
      found = i;
      break;
    }
  }
  if (found == m_childDatas.size()) {
    for (std::size_t i = used; i < m_childDatas.size(); ++i) {
      // A visible view may still belong to a child later in the walk, so only hidden ones are
      // reused.
      if (m_childDatas[i].Content != nullptr && !m_childDatas[i].Content->IsVisible()) {
        found = i;
        break;
      }
    }
  }
  if (found == m_childDatas.size()) {
    if (m_childContentBase == nullptr) {
      engine::Debug::LogError("HierarchyScrollContentBase: no child template to make a child view from");
      return false;
    }
    auto copy = engine::Instantiate(m_childContentBase, m_childContentBase->transform()->parent());
    if (copy == nullptr) return false;
    m_childDatas.push_back({copy, nullptr});
  }
  // The swap keeps the views in use together at the front, which is what lets HideChildrenFrom
  // hide everything from used onwards.
  std::swap(m_childDatas[found], m_childDatas[used]);
  ChildData& entry = m_childDatas[used];
  const engine::Ref<ScrollContentBase<>> view = entry.Content;
  if (view == nullptr) return false;
  view->Show();
  // Hiding a view leaves its Node in place, so a child that gets the same view back needs no new
  // set-up.
  if (entry.Node != child) {
    entry.Node = child;
    ActChildSetup(view, child);
  }
  // Tested again because ActChildSetup is derived code and may have destroyed the view.
  if (view != nullptr) view->SetPosition(rect.center());
  return true;
}

void HierarchyScrollContentBase::RefreshChilds() {
  // Views destroyed from outside leave the pool.
  std::erase_if(m_childDatas, [](const ChildData& d) { return d.Content == nullptr; });
  const auto node = HierarchyNode();
  if (node == nullptr) return;
  // IsFold alone is not enough, since children must stay in view while the fold is still running.
  if (node->IsFold && cMathUtl::Approximately(node->FoldProgress, 1.f)) {
    HideChildrenFrom(0);
    return;
  }
  engine::Rect view;
  if (m_scroll != nullptr && m_scroll->ScrollRect() != nullptr && m_childArea != nullptr) {
    if (engine::RectTransform* viewport = cRecycleScroll::ViewportOf(*m_scroll->ScrollRect())) {
      // Brought into the child area's local space, where the child rectangles below are built,
      // then scaled by the list's margin.
      view = cRectTransformUtl::GetLocalRect(*viewport, *m_childArea);
      cRectUtl::ScaleFromCenter(view, m_scroll->MarginScale());
    }
  }
  const engine::RectOffset pad = m_childLayout.Enabled ? m_childLayout.Padding : cRectOffsetUtl::ZeroOffset;
  const engine::Rect inner =
      cRectOffsetUtl::RemoveForUGUI(pad, m_childArea != nullptr ? m_childArea->rect() : engine::Rect{});
  const float ax = cRecycleScroll::AlignmentPivot(m_childLayout).x;
  // The same fraction picks the point in the area and the point in the child that meet. In an area
  // from 0 to 300 with centre alignment the anchor is 150, and a child 200 wide starts at 150 -
  // 0.5 * 200 = 50.
  const float anchorX = Lerp(inner.xMin(), inner.xMax(), ax);
  const float spacing = m_childLayout.Enabled ? m_childLayout.Spacing.y : 0.f;

  // The first child stands below the top padding, which the child area's height counts.
  float y = -static_cast<float>(pad.top);
  std::size_t used = 0;
  const auto children = node->ChildNodes();
  for (const auto& child : children) {
    if (child == nullptr || child->IsExclude()) continue;
    const engine::Vector2 size = child->GetNodeSize();
    // Here y is the child's top edge and falls as the walk goes down. With no padding or spacing,
    // the second child of height 50 starts at -50 and spans -100 to -50.
    const engine::Rect rect{anchorX - ax * size.x, y - size.y, size.x, size.y};
    if (rect.Overlaps(view)) {
      if (!TakeChildView(child, rect, used)) break;
      ++used;
    } else if (used >= 1) {
      // Children stand in order down the column, so the first miss after a hit means the rest lie
      // beyond the viewport too.
      break;
    }
    y -= spacing + size.y;
  }
  // Also reached after either break, so views left over from the previous pass do not stay on
  // screen.
  HideChildrenFrom(used);
}
