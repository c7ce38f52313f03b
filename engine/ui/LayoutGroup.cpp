/*
 * Computes sizes and positions for rows, columns, grids and self-fitting rectangles, one axis at a
 * time. Groups and fitters register a loop system when they wake or are enabled; it calls
 * RebuildAll, which finds the outermost layout objects and rebuilds each tree. A rebuild first
 * applies fitters from the leaves up, then walks down applying fitters and groups. Groups ask
 * LayoutUtility what each child wants, and LayoutUtility asks nested groups in turn, so size
 * queries recurse down the tree. Axis 0 is width and 1 is height throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

constexpr const char* kSystemName = "UI.Layout";

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
// Unlike std::clamp, this accepts lo above hi, which happens when a child's minimum exceeds the
// space of its group.
float SafeClamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// How many cells fit, between 1 and count; a NaN or tiny fit gives 1.
int FitCount(float fit, int count) {
  const int most = std::max(1, count);
  // Written as a negation so that NaN, which fails the comparison, lands here. The next line caps
  // the value before the cast, since converting a float too large for int is undefined.
  if (!(fit >= 1.f)) return 1;
  return fit >= static_cast<float>(most) ? most : static_cast<int>(fit);
}

void EnsureLayoutSystem() {
  if (!PlayerLoop::HasSystem(kSystemName))
    PlayerLoop::AddSystem(LoopPhase::PostLateUpdate, kSystemName, &LayoutRebuilder::RebuildAll);
}

template <class T>
T* Live(const RectTransform& rt) {
  for (Component* c : rt.gameObject()->components())
    if (auto* t = dynamic_cast<T*>(c); t && ExecuteEvents::IsLive(c)) return t;
  return nullptr;
}

// Children come before their parent because a parent's wanted size can depend on the current
// rectangles of children it does not control.
void ApplyFittersBottomUp(RectTransform& rt, int axis) {
  if (!rt.gameObject()->activeInHierarchy()) return;
  for (Transform* c : std::vector<Transform*>(rt.children()))
    if (auto* crt = dynamic_cast<RectTransform*>(c)) ApplyFittersBottomUp(*crt, axis);
  if (auto* f = Live<ContentSizeFitter>(rt)) f->SetLayout(axis);
}

// The order matters: the fitter sets the size that the group on the same object then divides, and
// children follow once their parent has sized them. A fitter on a child therefore overrides the
// size its parent group just gave it on that axis.
void LayoutTopDown(RectTransform& rt, int axis) {
  if (!rt.gameObject()->activeInHierarchy()) return;
  if (auto* f = Live<ContentSizeFitter>(rt)) f->SetLayout(axis);
  if (auto* g = Live<LayoutGroup>(rt)) g->SetLayout(axis);
  for (Transform* c : std::vector<Transform*>(rt.children()))
    if (auto* crt = dynamic_cast<RectTransform*>(c)) LayoutTopDown(*crt, axis);
}

}  // namespace

// ---- LayoutUtility ----

bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
  auto* e = Live<LayoutElement>(rt);
  return e && e->ignoreLayout;
}

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
  if (auto* e = Live<LayoutElement>(rt)) {
    const float v = axis == 0 ? e->minWidth : e->minHeight;
    // Zero counts as set and hides the group's own minimum.
    if (v >= 0.f) return v;
  }
  if (auto* g = Live<LayoutGroup>(rt)) return g->GetMinSize(axis);
  return 0.f;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
  const float min = GetMinSize(rt, axis);
  float pref = 0.f;
  // The first source that applies wins: a preferred size of 0 on the element keeps the group and
  // the graphic from being asked.
  if (auto* e = Live<LayoutElement>(rt); e && (axis == 0 ? e->preferredWidth : e->preferredHeight) >= 0.f)
    pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
  else if (auto* g = Live<LayoutGroup>(rt))
    pref = g->GetPreferredSize(axis);
  else if (auto* gr = Live<Graphic>(rt))
    pref = At(gr->preferredSize(), axis);
  // A preferred size of 50 with a minimum of 80 gives 80, so callers can rely on preferred not
  // being below the minimum.
  return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
  if (auto* e = Live<LayoutElement>(rt)) {
    const float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (v >= 0.f) return v;
  }
  return 0.f;
}

// ---- LayoutGroup ----

void LayoutGroup::Awake() {
  gameObject()->AddComponent<RectTransform>();
  EnsureLayoutSystem();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* c : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(c);
    if (rt && rt->gameObject()->activeInHierarchy() && !rt->IsDestroyRequested() && !LayoutUtility::IgnoresLayout(*rt))
      out.push_back(rt);
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Relies on TextAnchor listing three columns per row. MiddleRight is 5: 5 % 3 = 2 gives 1
  // across, and 5 / 3 = 1 gives 0.5 down.
  const int a = static_cast<int>(alignment_);
  return (axis == 0 ? a % 3 : a / 3) * .5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
  const RectTransform* rt = rectTransform();
  const float available = rt ? At(rt->rect().size(), axis) : 0.f;
  const float withPadding = requiredSpace + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  // Width 200, padding 10 left and 30 right, 100 required, centered: 10 + (200 - 140) * 0.5 = 40.
  // Content that is too large makes the remainder negative, so centered content overflows on both
  // sides.
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + (available - withPadding) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, const float* size) {
  // Read before the anchors move, because the rectangle depends on them.
  Vector2 sd = child.rect().size();  // keep the child's current size where it is not set
  child.SetAnchorMin({0.f, 1.f});
  child.SetAnchorMax({0.f, 1.f});
  if (size) At(sd, axis) = *size;
  child.SetSizeDelta(sd);
  Vector2 ap = child.anchoredPosition();
  const float s = At(sd, axis);
  // The position refers to the pivot and y points up, while pos counts down from the top. With pos
  // 10, height 40 and pivot 0.5, y is -10 - 20 = -30.
  At(ap, axis) = axis == 0 ? pos + s * child.pivot().x : -pos - s * (1.f - child.pivot().y);
  child.SetAnchoredPosition(ap);
}

// ---- Horizontal / vertical ----

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
  Sizes s{};
  if (control_[axis]) {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    s.min = s.preferred = At(child.rect().size(), axis);
    s.flexible = 0.f;
  }
  // Expansion gives the child at least one share of the surplus. A child whose size is not
  // controlled keeps its size, and only the cell around it grows.
  if (expand_[axis]) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

// Adds sizes and spacing along the group's direction but takes the largest child across it.
// Children of 20 and 30 with spacing 5 give 55 along and 30 across, plus padding.
float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
  const bool along = (axis == 1) == vertical_;
  const auto kids = LayoutChildren();
  float total = 0.f;
  for (RectTransform* c : kids) {
    const Sizes s = ChildSizes(*c, axis);
    const float v = preferred ? s.preferred : s.min;
    total = along ? total + v : std::max(total, v);
  }
  if (along && kids.size() > 1) total += spacing_ * static_cast<float>(kids.size() - 1);
  return total + static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
}

float HorizontalOrVerticalLayoutGroup::GetMinSize(int axis) const { return Total(axis, false); }
float HorizontalOrVerticalLayoutGroup::GetPreferredSize(int axis) const { return Total(axis, true); }

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const float size = At(rt->rect().size(), axis);
  const bool along = (axis == 1) == vertical_;
  const float alignment = AlignmentOnAxis(axis);
  const auto kids = LayoutChildren();
  if (!along) {
    const float inner = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    for (RectTransform* c : kids) {
      const Sizes s = ChildSizes(*c, axis);
      // With 80 inside the padding, a child of minimum 20 and preferred 50 gets 50, or 80 if it is
      // flexible. With less than 20 inside, it keeps its minimum and overflows.
      const float required = SafeClamp(inner, s.min, s.flexible > 0.f ? size : s.preferred);
      const float start = GetStartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(*c, axis, start, &required);
      } else {
        const float offsetInCell = (required - At(c->rect().size(), axis)) * alignment;
        SetChildAlongAxis(*c, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  const float totalMin = Total(axis, false);
  const float totalPreferred = Total(axis, true);
  float totalFlexible = 0.f;
  for (RectTransform* c : kids) totalFlexible += ChildSizes(*c, axis).flexible;
  float flexMultiplier = 0.f;
  // Surplus goes to flexible children by share: 300 available, 200 preferred and shares of 1 and 3
  // give a multiplier of 25, so they grow by 25 and 75. Without flexible children the whole block
  // is aligned instead; GetStartOffset adds the padding itself, so it is taken out of the total
  // first.
  const float surplus = size - totalPreferred;
  if (surplus > 0.f) {
    if (totalFlexible == 0.f)
      pos = GetStartOffset(axis,
                           totalPreferred - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
    else
      flexMultiplier = surplus / totalFlexible;
  }
  float minMaxLerp = 0.f;
  // Below the preferred total, children shrink toward their minimums together: a minimum of 100,
  // preferred 200 and size 150 put each halfway. Below the minimum the factor stays 0 and the row
  // overflows. The check avoids a division by zero.
  if (totalMin != totalPreferred) minMaxLerp = SafeClamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f);
  for (RectTransform* c : kids) {
    const Sizes s = ChildSizes(*c, axis);
    const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(*c, axis, pos, &childSize);
    } else {
      // The child keeps its size and is aligned within its cell.
      const float offsetInCell = (childSize - At(c->rect().size(), axis)) * alignment;
      SetChildAlongAxis(*c, axis, pos + offsetInCell);
    }
    // Advances by the cell, not by the child's own size, so uncontrolled children don't shift the
    // cells after them.
    pos += childSize + spacing_;
  }
}

// ---- Grid ----

int GridLayoutGroup::Columns(int count, float width) const {
  switch (constraint_) {
    case Constraint::FixedColumnCount: return constraintCount_;
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. SetConstraintCount keeps the
    // divisor at 1 or more.
    case Constraint::FixedRowCount: return std::max(1, (count + constraintCount_ - 1) / constraintCount_);
    case Constraint::Flexible: break;
  }
  const float step = cellSize_.x + spacing_.x;
  if (step <= 0.f) return std::max(1, count);
  // The last cell has no spacing after it, so one spacing is added before dividing. Width 320
  // without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps
  // rounding error from losing a column that fits exactly.
  const float fit = std::floor((width - static_cast<float>(padding().horizontal()) + spacing_.x + .001f) / step);
  return FitCount(fit, count);
}

float GridLayoutGroup::GetPreferredSize(int axis) const {
  const int n = static_cast<int>(LayoutChildren().size());
  int cells = 0;
  if (axis == 0) {
    if (constraint_ == Constraint::FixedColumnCount)
      cells = constraintCount_;
    else if (constraint_ == Constraint::FixedRowCount)
      cells = (n + constraintCount_ - 1) / constraintCount_;
    else
      cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  } else if (constraint_ == Constraint::FixedRowCount) {
    cells = constraintCount_;
  } else {
    // The height follows from the current width, so the width must be laid out first. Columns
    // returns at least 1, which keeps the division below valid even with no children.
    const RectTransform* rt = rectTransform();
    const int cols = Columns(n, rt ? rt->rect().width : 0.f);
    cells = (n + cols - 1) / cols;
  }
  const float cell = At(cellSize_, axis), sp = At(spacing_, axis);
  const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  return pad + static_cast<float>(cells) * cell + static_cast<float>(std::max(0, cells - 1)) * sp;
}

void GridLayoutGroup::SetLayout(int axis) {
  RectTransform* rt = rectTransform();
  const auto kids = LayoutChildren();
  const int n = static_cast<int>(kids.size());
  if (!rt || n == 0) return;
  const Rect r = rt->rect();
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    cellsY = (n + cellsX - 1) / cellsX;
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    cellsX = (n + cellsY - 1) / cellsY;
  } else {
    cellsX = Columns(n, r.width);
    const float step = cellSize_.y + spacing_.y;
    cellsY =
        step <= 0.f
            ? n
            : FitCount(std::floor((r.height - static_cast<float>(padding().vertical()) + spacing_.y + .001f) / step), n);
  }
  // Corner values act as two bits: LowerRight is 3, so both the column and the row are mirrored.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  // perMain is the number of cells filled before wrapping. The actual counts cover just the cells
  // in use, so 2 children in a grid 5 columns wide are aligned as a block of 2.
  int perMain, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMain = cellsX;
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
  }
  const float required =
      axis == 0 ? actualX * cellSize_.x + (actualX - 1) * spacing_.x : actualY * cellSize_.y + (actualY - 1) * spacing_.y;
  const float start = GetStartOffset(axis, required);
  const float cell = At(cellSize_, axis);
  for (int i = 0; i < n; ++i) {
    // With 3 per row, child 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1. Mirroring then uses the
    // occupied counts, so in 3 columns, column 0 becomes 2.
    int px = startAxis_ == Axis::Horizontal ? i % perMain : i / perMain;
    int py = startAxis_ == Axis::Horizontal ? i / perMain : i % perMain;
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    const int p = axis == 0 ? px : py;
    SetChildAlongAxis(*kids[static_cast<std::size_t>(i)], axis, start + (cell + At(spacing_, axis)) * static_cast<float>(p),
                      &cell);
  }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::OnEnable() {
  gameObject()->AddComponent<RectTransform>();
  EnsureLayoutSystem();
}

void ContentSizeFitter::SetLayout(int axis) {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt || fit_[axis] == FitMode::Unconstrained) return;
  const float size =
      fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
  RectTransformUtility::SetSizeWithCurrentAnchors(*rt, axis, size);
}

// ---- LayoutRebuilder ----

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
  if (!rt) return;
  const Ref<RectTransform> keep(rt);
  // Heights need finished widths, as a flexible grid derives its rows from its width. The
  // reference is tested again between axes in case the first pass destroyed the object.
  for (int axis = 0; axis < 2 && keep; ++axis) {
    ApplyFittersBottomUp(*rt, axis);
    LayoutTopDown(*rt, axis);
  }
}

void LayoutRebuilder::RebuildAll() {
  Canvas::ForceUpdateCanvases();
  std::vector<Ref<RectTransform>> roots;
  auto consider = [&](Component* c) {
    auto* rt = dynamic_cast<RectTransform*>(c->transform());
    if (!rt) return;
    // Climbs the whole parent chain, not just the direct parent, so a group nested several levels
    // down is still left to its outermost layout ancestor.
    for (Transform* t = rt->parent(); t; t = t->parent()) {
      auto* prt = dynamic_cast<RectTransform*>(t);
      if (prt && (Live<LayoutGroup>(*prt) || Live<ContentSizeFitter>(*prt))) return;  // an outer one covers it
    }
    // An object with both a group and a fitter is found twice but must be rebuilt once.
    if (std::find(roots.begin(), roots.end(), Ref<RectTransform>(rt)) == roots.end()) roots.emplace_back(rt);
  };
  for (const auto& g : FindObjectsOfType<LayoutGroup>()) consider(g.get());
  for (const auto& f : FindObjectsOfType<ContentSizeFitter>()) consider(f.get());
  // A root may be destroyed while an earlier one is laid out, so each reference is tested before
  // use.
  for (const auto& r : roots)
    if (r) ForceRebuildLayoutImmediate(r.get());
}

}  // namespace engine
