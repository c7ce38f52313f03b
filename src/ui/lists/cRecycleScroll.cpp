/*
 * Lays nodes out in lines along the scroll direction, sizes the content to fit and reports for
 * each node whether it overlaps the viewport. Setup sorts the nodes into m_nodeList, UpdateRects
 * computes their rects and then forces a pass, and UpdateNodes makes that pass through
 * ActUpdateNode and the callbacks. Later passes come from the scroll listener, or from LateUpdate
 * when a node's size has changed since the last layout. Rects are in the content's space with y
 * up, and their x and y are the top-left corner.
 */
#include "ui/lists/cRecycleScroll.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/utils/cMathUtl.h"
#include "foundation/utils/cRectOffsetUtl.h"
#include "foundation/utils/cRectUtl.h"
#include "foundation/utils/cTransformUtl.h"

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

// Floor to int without undefined behaviour: NaN is 0, out-of-range values saturate.
int FloorToIntSaturated(double v) {
  if (std::isnan(v)) return 0;
  const double f = std::floor(v);
  if (f >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (f <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

// The engine's offset "add": grows rect by the offset on every side.
engine::Rect AddOffset(const engine::RectOffset& o, const engine::Rect& r) {
  return {r.x - static_cast<float>(o.left), r.y - static_cast<float>(o.top), r.width + static_cast<float>(o.horizontal()),
          r.height + static_cast<float>(o.vertical())};
}

}  // namespace

// LastNodeSize reads the member Node because the parameter has been moved from by then. Node must
// therefore be declared before it, as members are initialised in declaration order.
cRecycleScroll::NodeObject::NodeObject(IRecycleScrollNodePtr node, engine::Rect rect)
    : Node(std::move(node)), Rect(rect), LastNodeSize(Node != nullptr ? Node->GetNodeSize() : engine::Vector2{}) {}

// Copies the settings and the link to the scroll view, but not the nodes, callbacks or listener,
// so a copy needs its own Setup.
cRecycleScroll::cRecycleScroll(const cRecycleScroll& other)
    : engine::Cloneable<cRecycleScroll>(other),
      m_scroll(other.m_scroll),
      m_lineMaxNum(other.m_lineMaxNum),
      m_padding(other.m_padding),
      m_updateRowSize(other.m_updateRowSize),
      m_marginScale(other.m_marginScale),
      m_marginPos(other.m_marginPos),
      m_scrollType(other.m_scrollType),
      m_nodeLayoutSetting(other.m_nodeLayoutSetting),
      EnableAutoUpdateRects(other.EnableAutoUpdateRects) {}

// Gives the anchor as fractions, x from left to right and y from bottom to top. UpdateRects uses x
// for vertical lists and y for horizontal ones.
engine::Vector2 cRecycleScroll::AlignmentPivot(const LayoutGroupSetting& setting) {
  if (!setting.Enabled) return {0.f, 1.f};
  switch (setting.Alignment) {
    case engine::TextAnchor::UpperLeft: return {0.f, 1.f};
    case engine::TextAnchor::UpperCenter: return {.5f, 1.f};
    case engine::TextAnchor::UpperRight: return {1.f, 1.f};
    case engine::TextAnchor::MiddleLeft: return {0.f, .5f};
    case engine::TextAnchor::MiddleCenter: return {.5f, .5f};
    case engine::TextAnchor::MiddleRight: return {1.f, .5f};
    case engine::TextAnchor::LowerLeft: return {0.f, 0.f};
    case engine::TextAnchor::LowerCenter: return {.5f, 0.f};
    case engine::TextAnchor::LowerRight: return {1.f, 0.f};
  }
  return {0.f, 1.f};
}

engine::RectTransform* cRecycleScroll::ViewportOf(const engine::ScrollRect& scroll) {
  if (auto viewport = scroll.viewport()) return viewport.get();
  // Without a viewport the scroll view's own rect serves; the result is null if its transform is
  // no RectTransform.
  return dynamic_cast<engine::RectTransform*>(scroll.transform());
}

void cRecycleScroll::Start() {
  if (m_scroll == nullptr) return;
  // The listener holds a Ref rather than a bare this, so it can tell when the list is gone.
  engine::Ref<cRecycleScroll> self(this);
  // Kept apart from m_scroll, which may be changed later, so that OnDestroy removes the listener
  // from the view it was added to.
  m_listenedScroll = m_scroll;
  m_scrollListener = m_scroll->onValueChanged().AddListener([self](engine::Vector2 pos) {
    if (self != nullptr) self->OnMoveScrollEvent(pos);
  });
}

void cRecycleScroll::LateUpdate() {
  if (EnableAutoUpdateRects) UpdateRectsIfNeeded();
}

void cRecycleScroll::OnDestroy() {
  if (m_scrollListener && m_listenedScroll != nullptr) m_listenedScroll->onValueChanged().RemoveListener(*m_scrollListener);
  m_scrollListener.reset();
  m_scroll = nullptr;
}

// Maps the link so that a copy made together with its scroll view follows its own view.
void cRecycleScroll::OnCloned(const engine::CloneMap& map) { m_scroll = map(m_scroll); }

engine::Ref<engine::RectTransform> cRecycleScroll::GetContent() const {
  return m_scroll != nullptr ? m_scroll->content() : nullptr;
}

void cRecycleScroll::SetEnabled(bool enabled) {
  if (m_scroll != nullptr) m_scroll->SetEnabled(enabled);
}

// Records the content's size once, before the first layout overwrites it. UpdateRects builds on
// this size across the scroll direction. Were it read again each time, a width of 500 with 20 of
// horizontal m_padding would grow to 520, then 540.
void cRecycleScroll::PoolContentSize() {
  if (m_sizePooled) return;
  if (auto content = GetContent()) m_contentSize = content->sizeDelta();
  m_sizePooled = true;
}

void cRecycleScroll::Setup(std::vector<IRecycleScrollNodePtr> scrollNodeList) {
  PoolContentSize();
  m_currentStartRowIndex = -1;
  m_nodeList.clear();
  const std::int64_t lineMax = LineNum();
  // Wide, so that odd line sizes cannot overflow.
  std::int64_t running = 0;
  for (auto& node : scrollNodeList) {
    if (node == nullptr) {
      engine::Debug::LogError("cRecycleScroll: a missing node is left out");
      continue;
    }
    if (node->IsExclude()) continue;
    const std::int64_t line = running / lineMax;
    if (line >= static_cast<std::int64_t>(m_nodeList.size())) m_nodeList.emplace_back();
    if (line >= 0 && line < static_cast<std::int64_t>(m_nodeList.size())) {
      m_nodeList[line].emplace_back(node, engine::Rect{});
    } else {
      engine::Debug::LogError("out of range");
    }
    running += node->GetLineSize();
  }
  UpdateRects();
}

void cRecycleScroll::UpdateRects() {
  const LayoutGroupSetting& setting = m_nodeLayoutSetting;
  const engine::Vector2 pivot = AlignmentPivot(setting);
  const engine::Vector2 spacing = setting.Enabled ? setting.Spacing : engine::Vector2{};
  const engine::RectOffset pad = setting.Enabled ? setting.Padding : cRectOffsetUtl::ZeroOffset;
  const auto content = GetContent();
  const engine::Rect inner = cRectOffsetUtl::RemoveForUGUI(pad, content != nullptr ? content->rect() : engine::Rect{});
  // With several nodes to a line, every line is aligned by the extent of the first, so a shorter
  // last line keeps its cells in the columns above. Single nodes are aligned each by their own
  // size.
  const bool keepFirstLine = LineNum() > 1;
  float width = 0.f;
  float height = 0.f;

  if (m_scrollType == ScrollDirenction::Vertical) {
    // y is the distance down from the content's top and is negated for the rect: rows of 60 with a
    // spacing of 10 and no padding start at 0, -70 and -140.
    float y = static_cast<float>(pad.top);
    float firstRowWidth = 0.f;
    for (std::size_t i = 0; i < m_nodeList.size(); ++i) {
      auto& row = m_nodeList[i];
      if (i > 0) y += spacing.y;
      float x = 0.f;
      float rowHeight = 0.f;
      for (std::size_t j = 0; j < row.size(); ++j) {
        if (j > 0) x += spacing.x;
        const engine::Vector2 size = row[j].Node->GetNodeSize();
        engine::Rect rect{x, -y, size.x, size.y};
        if (m_padding) rect = AddOffset(*m_padding, rect);
        row[j].SetRect(rect);
        // UpdateRectsIfNeeded compares against this size; a stale one would cause a new layout on
        // each poll.
        row[j].LastNodeSize = size;
        rowHeight = std::max(rowHeight, size.y);
        x += size.x;
      }
      if (setting.Enabled) {
        if (i == 0) firstRowWidth = x;
        const float rowWidth = keepFirstLine ? firstRowWidth : x;
        // Brings the row's pivot point onto that of the inner rect: for an inner rect from 0 to
        // 500, centre alignment and a row 300 wide, 250 - 150 starts it at 100.
        const float offset = Lerp(inner.xMin(), inner.xMax(), pivot.x) - pivot.x * rowWidth;
        for (auto& cell : row) cell.Rect.x += offset;
      }
      y += rowHeight;
    }
    height = y + static_cast<float>(pad.bottom);
    width = m_contentSize.x;
  } else {
    float x = static_cast<float>(pad.left);
    float firstColumnHeight = 0.f;
    for (std::size_t i = 0; i < m_nodeList.size(); ++i) {
      auto& column = m_nodeList[i];
      if (i > 0) x += spacing.x;
      float y = 0.f;
      float columnWidth = 0.f;
      for (std::size_t j = 0; j < column.size(); ++j) {
        if (j > 0) y -= spacing.y;
        const engine::Vector2 size = column[j].Node->GetNodeSize();
        engine::Rect rect{x, y, size.x, size.y};
        if (m_padding) rect = AddOffset(*m_padding, rect);
        column[j].SetRect(rect);
        column[j].LastNodeSize = size;
        columnWidth = std::max(columnWidth, size.x);
        y -= size.y;
      }
      if (setting.Enabled) {
        if (i == 0) firstColumnHeight = -y;
        const float columnHeight = keepFirstLine ? firstColumnHeight : -y;
        // y points up, so this is the column's top: for an inner rect from -300 to 0, middle
        // alignment and a height of 100, -150 + 50 gives -100, and the column ends at -200.
        const float offset = Lerp(inner.yMin(), inner.yMax(), pivot.y) + (1.f - pivot.y) * columnHeight;
        for (auto& cell : column) cell.Rect.y += offset;
      }
      x += columnWidth;
    }
    width = x + static_cast<float>(pad.right);
    height = m_contentSize.y;
  }
  if (m_padding) {
    height += static_cast<float>(m_padding->vertical());
    width += static_cast<float>(m_padding->horizontal());
  }
  if (m_scroll != nullptr && content != nullptr) content->SetSizeDelta({width, height});
  // A forced pass may itself lead here through the size check. Starting another would nest the
  // passes and clear the flag while the outer one still needs it.
  if (!m_isForceUpdate) ForceUpdateNode();
}

int cRecycleScroll::CalculateRowIndex() const {
  const auto content = GetContent();
  if (m_scroll == nullptr || content == nullptr) return 0;
  const engine::Vector2 size = content->sizeDelta();
  const double position = m_scrollType == ScrollDirenction::Vertical
                              ? static_cast<double>(m_scroll->verticalNormalizedPosition()) * size.y
                              : static_cast<double>(m_scroll->horizontalNormalizedPosition()) * size.x;
  // Half way through a content of 1000 with a step of 100 this gives 5. A step of 0 yields
  // infinity or NaN, which the saturating floor still turns into an int.
  return FloorToIntSaturated(position / static_cast<double>(m_updateRowSize));
}

void cRecycleScroll::UpdateNodes(bool isRecursed) {
  const auto content = GetContent();
  if (m_scroll == nullptr || content == nullptr) return;
  const int bucket = CalculateRowIndex();
  // The recursed call has to get past this check, since the layout has just changed although the
  // scroll step may be the same.
  if (!isRecursed && bucket == m_currentStartRowIndex && !m_isForceUpdate) return;

  engine::RectTransform* viewport = ViewportOf(*m_scroll);
  // Node rects are in the content's space, so the viewport is compared there. A margin scale above
  // 1 lets rows count as visible a little before they scroll in.
  engine::Rect view = viewport != nullptr ? cRectTransformUtl::GetLocalRect(*viewport, *content) : engine::Rect{};
  cRectUtl::ScaleFromCenter(view, m_marginScale);
  view.x += m_marginPos.x;
  view.y += m_marginPos.y;

  // Index loops: a callback may set the list up again while the pass runs.
  int index = 0;
  for (std::size_t i = 0; i < m_nodeList.size(); ++i) {
    for (std::size_t j = 0; i < m_nodeList.size() && j < m_nodeList[i].size(); ++j) {
      // Node and rect are copied because a callback may replace m_nodeList and with it this entry.
      const IRecycleScrollNodePtr node = m_nodeList[i][j].Node;
      const engine::Rect r = m_nodeList[i][j].Rect;
      // The stored y is the top edge, while the overlap test needs the bottom one: a node at -100
      // with a height of 60 covers -160 to -100.
      const engine::Rect area{r.x, r.y - r.height, r.width, r.height};
      const bool visible = !node->IsExclude() && area.Overlaps(view);
      ActUpdateNode(visible, node, r.position(), index);
      if (OnUpdateNode) OnUpdateNode(visible, node, r.position(), index);
      // index is the place among the visible nodes, not in the list; a hidden node is reported
      // with the number the next visible one will get.
      if (visible) ++index;
    }
  }
  if (OnCompleteUpdateNode) OnCompleteUpdateNode(index);
  m_currentStartRowIndex = bucket;
  // The callbacks may have changed node sizes, so the layout is checked once more. isRecursed
  // limits this to one repeat.
  if (!isRecursed && EnableAutoUpdateRects && UpdateRectsIfNeeded()) UpdateNodes(true);
}

bool cRecycleScroll::UpdateRectsIfNeeded() {
  for (const auto& line : m_nodeList) {
    for (const auto& cell : line) {
      const engine::Vector2 size = cell.Node->GetNodeSize();
      if (!cMathUtl::Approximately(size.x, cell.LastNodeSize.x) || !cMathUtl::Approximately(size.y, cell.LastNodeSize.y)) {
        UpdateRects();
        // Leaves both loops at once, as UpdateRects may run callbacks that replace m_nodeList.
        return true;
      }
    }
  }
  return false;
}

void cRecycleScroll::OnMoveScrollEvent(engine::Vector2) {
  if (m_scroll == nullptr) return;
  if (EnableAutoUpdateRects) UpdateRectsIfNeeded();
  UpdateNodes(false);
}

void cRecycleScroll::ActUpdateNode(bool, const IRecycleScrollNodePtr&, engine::Vector2, int) {}

// The flag lets the pass run although the scroll step is unchanged, makes cPoolingScroll refill
// views it has kept, and stops UpdateRects from starting a pass of its own.
void cRecycleScroll::ForceUpdateNode() {
  m_isForceUpdate = true;
  OnMoveScrollEvent({});
  m_isForceUpdate = false;
}

void cRecycleScroll::ScrollTo(const IRecycleScrollNodePtr& node, bool usePadding) {
  const NodeObject* found = nullptr;
  for (const auto& line : m_nodeList) {
    for (const auto& cell : line) {
      if (cell.Node == node) {
        found = &cell;
        break;
      }
    }
    if (found != nullptr) break;
  }
  const auto content = GetContent();
  // A node that is not in the list, such as an excluded one, leaves the scroll position as it is.
  if (found == nullptr || m_scroll == nullptr || content == nullptr) return;
  const engine::RectOffset pad =
      usePadding && m_nodeLayoutSetting.Enabled ? m_nodeLayoutSetting.Padding : cRectOffsetUtl::ZeroOffset;
  engine::Vector2 position = content->anchoredPosition();
  if (m_scroll->horizontal()) position.x = static_cast<float>(pad.left) - found->Rect.x;
  // The content moves opposite to the node: for one at y -500 with a top padding of 20 it goes to
  // 480, so the padding stays in view above the node.
  if (m_scroll->vertical()) position.y = -found->Rect.y - static_cast<float>(pad.top);
  content->SetAnchoredPosition(position);
  // The layout must be up to date before the normalised position is read. Clamping that to 0..1
  // keeps a node near the end from pulling the view past the last row.
  engine::Canvas::ForceUpdateCanvases();
  m_scroll->SetVerticalNormalizedPosition(std::clamp(m_scroll->verticalNormalizedPosition(), 0.f, 1.f));
  ForceUpdateNode();
}

void cRecycleScroll::Clear() {
  PoolContentSize();
  m_currentStartRowIndex = -1;
  m_nodeList.clear();
  // With no lines left, the content shrinks to its paddings along the scroll direction, and the
  // forced pass reports 0 visible nodes.
  UpdateRects();
}

void cRecycleScroll::SetScrollPos(engine::Vector2 pos) {
  // Runs no pass itself; the rows follow through the listener added in Start.
  if (m_scroll != nullptr) m_scroll->SetNormalizedPosition(pos);
}

engine::Vector2 cRecycleScroll::GetScrollPos() const {
  return m_scroll != nullptr ? m_scroll->normalizedPosition() : engine::Vector2{};
}
