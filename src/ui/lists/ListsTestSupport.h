/*
 * Supplies list tests with nodes whose size can be changed and a scene in which a list component
 * is wired to a scroll view. A test builds a ListWorld, makes nodes with MakeNodes, hands them to
 * the list's Setup and scrolls by moving the content. Nodes are held by shared pointers, so a test
 * can keep them and alter a size after the list has taken them.
 */
#pragma once

// A vertical scroll view for list tests: a viewport of the given size under an overlay canvas,
// its content anchored at the viewport's top-left (pivot at the content's top-left).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"
#include "ui/lists/IRecycleScrollNode.h"
#include "ui/lists/cRecycleScroll.h"

namespace liststest {

// A node of a fixed (changeable) size.
class SizedNode : public IRecycleScrollNode {
 public:
  explicit SizedNode(engine::Vector2 size, int lineSize = 1, bool exclude = false)
      : Size(size), LineSize(lineSize), Exclude(exclude) {}
  engine::Vector2 GetNodeSize() const override { return Size; }
  int GetLineSize() const override { return LineSize; }
  bool IsExclude() const override { return Exclude; }

  engine::Vector2 Size;
  int LineSize;
  bool Exclude;
};

inline std::vector<std::shared_ptr<SizedNode>> MakeNodes(int count, engine::Vector2 size) {
  std::vector<std::shared_ptr<SizedNode>> nodes;
  for (int i = 0; i < count; ++i) nodes.push_back(std::make_shared<SizedNode>(size));
  return nodes;
}

template <class TList = cRecycleScroll>
struct ListWorld : engine::uitest::UiWorld {
  engine::Ref<engine::Canvas> canvas = MakeCanvas("Canvas");
  engine::Ref<engine::ScrollRect> view;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<TList> list;

  explicit ListWorld(engine::Vector2 viewSize = {500.f, 300.f}, bool vertical = true) {
    auto viewRect = MakeRect("View", canvas->transform(), 0, 0, viewSize.x, viewSize.y);
    view = viewRect->gameObject()->AddComponent<engine::ScrollRect>();
    content = MakeRect("Content", viewRect.get(), 0, 0, viewSize.x, viewSize.y);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({});
    view->SetContent(content);
    view->SetHorizontal(!vertical);
    view->SetVertical(vertical);
    // Without inertia and with unrestricted movement the view neither glides on nor pulls the
    // content back, so a position set by a test stays as it was set.
    view->SetInertia(false);
    view->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    list = viewRect->gameObject()->AddComponent<TList>();
    // The list's Start returns at once when m_scroll is none and adds no listener, so this link
    // must be in place before Start runs.
    list->m_scroll = view;
    // The list's direction has to agree with the axis enabled on the view above.
    if (!vertical) list->m_scrollType = cRecycleScroll::ScrollDirenction::Horizon;
  }
};

}  // namespace liststest
