/*
 * Implements the three parts a Carousel drives: a paged scroll view, indicator dots, and previous,
 * next and close buttons. The scroll view keeps a table from page index to child position; MoveTo
 * brings a page to the view's origin, drags go through TrySwitch, and Swap reorders the children
 * while looping. Dots and buttons send presses back through callbacks given in Setup and read the
 * current page from the Carousel in UpdateIndex, so its index has to be stored before a refresh or
 * move.
 */
#include "foundation/widgets/carousel/CarouselParts.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/widgets/carousel/Carousel.h"

// ---- scroll view ----

void CarouselScrollRect::Setup(Carousel& carousel) {
  // Pages start in logical order, page i at child i. The table counts from child 0, so the content
  // must hold no other children in front of the pages.
  m_carousel = engine::Ref<Carousel>(&carousel);
  SetInertia(false);
  m_internalIndexTable.clear();
  engine::Transform* parent = content() != nullptr ? static_cast<engine::Transform*>(content().get()) : nullptr;
  const auto& pages = carousel.Contents();
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    if (parent != nullptr && pages[i] != nullptr) pages[i]->transform()->SetParent(parent, false);
    m_internalIndexTable[i] = i;
  }
}

void CarouselScrollRect::Clear() {
  // The flags are dropped by hand because OnMoveComplete does not run for a cancelled tween. The
  // index table stays until the next Setup.
  m_isDragging = false;
  m_isMoving = false;
  m_tween.Cancel();
}

void CarouselScrollRect::Start() {
  ScrollRect::Start();
  StartRoutine(PlaceNextFrame());
}

engine::Routine CarouselScrollRect::PlaceNextFrame() {
  // Waits a frame before reading the current index, so a page chosen in the meantime is the one
  // that gets placed.
  co_yield nullptr;
  if (m_carousel != nullptr) MoveTo(m_carousel->CurrentIndex(), 0.f, false);
}

void CarouselScrollRect::MoveTo(int index, float speed, bool noSwap, bool ignoreTimeScale) {
  // The index is logical; the table turns it into a child position. Unknown pages, or a content
  // with too few children, leave the view and any running tween untouched.
  auto entry = m_internalIndexTable.find(index);
  if (entry == m_internalIndexTable.end()) return;
  engine::Ref<engine::RectTransform> c = content();
  if (c == nullptr || entry->second < 0 || entry->second >= c->childCount()) return;
  // Children just added or reordered have no up-to-date positions until the layout is rebuilt, and
  // the offset below is measured from them.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(c.get());
  engine::Transform* child = c->children()[entry->second];
  // The content moves by the child's offset from the scroll view's origin, whatever the
  // content's own anchors are.
  engine::Vector3 offset = transform()->InverseTransformPoint(child->position());
  if (c->parent() != nullptr && c->parent() != transform()) {
    // The anchored position is measured in the content's parent, so the offset is converted when
    // that parent is not the scroll view itself.
    offset = c->parent()->InverseTransformVector(transform()->TransformVector(offset));
  }
  // With the content at x = -300 and the wanted child 300 right of the origin, the target is -600.
  const engine::Vector2 target = c->anchoredPosition() - engine::Vector2{offset.x, offset.y};
  // A cancelled move never completes: an immediate move ends it here, or drags stay refused.
  m_tween.Cancel();
  m_isMoving = false;
  if (speed > 0.f) {
    // While this is set, OnBeginDrag and OnDrag refuse input.
    m_isMoving = true;
    engine::Ref<CarouselScrollRect> self(this);
    engine::TweenOptions options;
    options.unscaledTime = ignoreTimeScale;
    m_tween = engine::Tween::To<engine::Vector2>(
        engine::Ref<engine::Object>(this), c->anchoredPosition(), target, speed,
        [self](engine::Vector2 p) {
          if (self != nullptr) self->OnMove(p);
        },
        [self] {
          if (self != nullptr) self->OnMoveComplete();
        },
        options);
    return;
  }
  c->SetAnchoredPosition(target);
  if (!noSwap) Swap();
}

void CarouselScrollRect::OnMove(engine::Vector2 position) {
  if (content() != nullptr) content()->SetAnchoredPosition(position);
}

void CarouselScrollRect::OnMoveComplete() {
  // Reordering waits until the tween has ended, since its target was computed from the old child
  // order.
  m_isMoving = false;
  Swap();
}

int CarouselScrollRect::LogicalIndexAt(int childPosition) const {
  for (const auto& [logical, position] : m_internalIndexTable) {
    if (position == childPosition) return logical;
  }
  return -1;
}

// Keeps neighbours on both sides of the current page by moving one child from the longer side to
// the other end. Needs looping and at least two pages.
void CarouselScrollRect::Swap() {
  if (m_carousel == nullptr || !m_carousel->UseLoop()) return;
  engine::Ref<engine::RectTransform> c = content();
  const int count = static_cast<int>(m_internalIndexTable.size());
  if (c == nullptr || count < 2 || c->childCount() < count) return;
  auto entry = m_internalIndexTable.find(m_carousel->CurrentIndex());
  if (entry == m_internalIndexTable.end()) return;
  const int p = entry->second;
  const int left = p;
  const int right = count - 1 - p;
  if (left < right) {
    // With 3 pages and page 0 at position 0, child 2 goes to the front and the table turns from 0,
    // 1, 2 into 1, 2, 0, so page 0 now has a neighbour on each side.
    c->children()[count - 1]->SetAsFirstSibling();
    for (auto& [logical, position] : m_internalIndexTable) position = position == count - 1 ? 0 : position + 1;
  } else if (right < left) {
    // The mirror case: with page 2 of 3 at position 2, child 0 goes to the end and page 2 moves to
    // position 1.
    c->children()[0]->SetAsLastSibling();
    for (auto& [logical, position] : m_internalIndexTable) position = position == 0 ? count - 1 : position - 1;
  } else {
    return;
  }
  // The reorder shifted the current page, so the content is moved back onto it. noSwap is needed:
  // with an even count the sides never balance, and two pages would swap back and forth without
  // end.
  MoveTo(m_carousel->CurrentIndex(), 0.f, true);
}

engine::Vector3 CarouselScrollRect::PageCentre(int childPosition) const {
  engine::Ref<engine::RectTransform> c = content();
  if (c == nullptr || childPosition < 0 || childPosition >= c->childCount()) return {};
  engine::Transform* child = c->children()[childPosition];
  if (auto* rt = dynamic_cast<engine::RectTransform*>(child)) {
    const engine::Rect r = rt->rect();
    // The rect is relative to the pivot, so this gives the true centre for any pivot: x = 0 and
    // width 200 give a local x of 100.
    return rt->TransformPoint({r.x + r.width / 2.f, r.y + r.height / 2.f, 0.f});
  }
  return child->position();
}

// Both arguments are child positions, not page indices. Returns true once a move to the neighbour
// has started, and the caller must then not scroll as well.
bool CarouselScrollRect::TrySwitch(int current, int neighbour, const engine::PointerEventData& e) {
  if (neighbour == current) return false;
  const bool quick = engine::Time::unscaledTime() - e.clickTime < 0.2f;
  // A higher child position is expected to the right and is reached by dragging left, hence the
  // negative delta. The delta is that of this one event, not of the whole drag.
  const bool towards = neighbour > current ? e.delta.x < -m_flickThreshold : e.delta.x > m_flickThreshold;
  bool switches = quick && towards;
  if (!switches) {
    engine::Ref<engine::RectTransform> view = viewport();
    const engine::Vector3 origin = view != nullptr ? view->position() : transform()->position();
    const float toCurrent = engine::Vector3::Distance(PageCentre(current), origin);
    const float toNeighbour = engine::Vector3::Distance(PageCentre(neighbour), origin);
    // With the default threshold 0.3 and page centres 100 apart, the switch comes once the drag d
    // exceeds 0.7 * (100 - d), at about 41.
    switches = toCurrent > (1.f - m_dragThreshold) * toNeighbour;
  }
  if (!switches) return false;
  const int logical = LogicalIndexAt(neighbour);
  if (logical < 0) return false;
  // Stored before MoveTo, whose completion lets Swap read the current index.
  m_carousel->SetCurrentIndex(logical);
  MoveTo(logical, m_carousel->ScrollSpeed(), false, m_carousel->IsIgnoreTimeScale());
  // Ends the gesture here: further OnDrag calls are dropped even after the tween has finished, and
  // OnEndDrag does not start a second move.
  m_isDragging = false;
  return true;
}

void CarouselScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  // A drag begun during a move never sets m_isDragging, so the whole gesture is ignored, even if
  // the move ends first.
  if (m_isDragging || m_isMoving) return;
  ScrollRect::OnBeginDrag(e);
  m_isDragging = true;
  if (OnBeginDragAction) OnBeginDragAction();
}

void CarouselScrollRect::OnDrag(engine::PointerEventData& e) {
  if (m_isMoving || !m_isDragging || m_carousel == nullptr) return;
  auto entry = m_internalIndexTable.find(m_carousel->CurrentIndex());
  const int count = static_cast<int>(m_internalIndexTable.size());
  if (entry != m_internalIndexTable.end() && count > 0) {
    const int p = entry->second;
    // At either end the clamped neighbour equals the current position and TrySwitch rejects it.
    if (TrySwitch(p, std::min(p + 1, count - 1), e)) return;
    if (TrySwitch(p, std::max(0, p - 1), e)) return;
  }
  ScrollRect::OnDrag(e);
}

void CarouselScrollRect::OnEndDrag(engine::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  // Still dragging means no switch happened, so the view snaps back to the current page.
  if (m_isDragging && !m_isMoving && m_carousel != nullptr) {
    MoveTo(m_carousel->CurrentIndex(), m_carousel->ScrollSpeed(), false, m_carousel->IsIgnoreTimeScale());
  }
  m_isDragging = false;
}

// ---- dots ----

void CarouselIndicatorDot::Start() {
  // Keeps a repeated Start from adding a second listener. OnCloned resets the flag, so each copied
  // dot hooks its own button.
  if (m_wired) return;
  m_wired = true;
  if (auto button = GetComponent<engine::Button>()) {
    engine::Ref<CarouselIndicatorDot> self(this);
    button->onClick().AddListener([self] {
      if (self != nullptr) self->OnSelectDot();
    });
  }
}

void CarouselIndicatorDot::Setup(int i, std::function<void(int)> onSelectDot) {
  m_index = i;
  m_onSelectCallback = std::move(onSelectDot);
  Deactivate();
}

void CarouselIndicatorDot::Activate() {
  if (m_active != nullptr) m_active->SetActive(true);
  if (m_inactive != nullptr) m_inactive->SetActive(false);
}

void CarouselIndicatorDot::Deactivate() {
  if (m_active != nullptr) m_active->SetActive(false);
  if (m_inactive != nullptr) m_inactive->SetActive(true);
}

void CarouselIndicatorDot::OnSelectDot() {
  if (m_onSelectCallback) m_onSelectCallback(m_index);
}

void CarouselIndicator::Setup(Carousel& carousel, std::function<void(int)> selectIndex) {
  m_carousel = engine::Ref<Carousel>(&carousel);
  m_onSelectAction = std::move(selectIndex);
  // The template is hidden even when there are too few pages for dots.
  if (m_dotSource != nullptr) m_dotSource->gameObject()->SetActive(false);
  const int pages = carousel.ContentCount();
  if (pages < 2 || m_dotSource == nullptr) return;
  // With dummies, the second half of the pages shares the dots of the first: 4 pages get 2 dots.
  const int dots = carousel.UseDummy() ? pages / 2 : pages;
  engine::Ref<CarouselIndicator> self(this);
  for (int i = 0; i < dots; ++i) {
    engine::Ref<CarouselIndicatorDot> dot = engine::Instantiate(m_dotSource, transform());
    if (dot == nullptr) continue;
    // The template was switched off above, so its copy is switched on explicitly.
    dot->gameObject()->SetActive(true);
    dot->Setup(i, [self](int index) {
      if (self != nullptr) self->OnSelectDot(index);
    });
    // Dots are appended, so Clear has to run before another Setup.
    m_dots.push_back(dot);
  }
}

void CarouselIndicator::Clear() {
  for (auto& dot : m_dots) {
    if (dot != nullptr) engine::Destroy(dot->gameObject());
  }
  m_dots.clear();
}

void CarouselIndicator::UpdateIndex() {
  if (m_carousel == nullptr) return;
  const int count = static_cast<int>(m_dots.size());
  int i = m_carousel->CurrentIndex();
  // With 4 pages and 2 dots, page 3 lights dot 1. An index still out of range leaves the lit dot
  // as it is.
  if (i >= count) i -= count;
  if (i < 0 || i >= count) return;
  for (auto& dot : m_dots) {
    if (dot != nullptr) dot->Deactivate();
  }
  if (m_dots[i] != nullptr) m_dots[i]->Activate();
}

void CarouselIndicator::OnSelectDot(int index) {
  if (m_onSelectAction) m_onSelectAction(index);
}

// ---- buttons ----

void CarouselController::Setup(Carousel& carousel, std::function<void()> onPrev, std::function<void()> onNext,
                               std::function<void()> onClose) {
  m_carousel = engine::Ref<Carousel>(&carousel);
  const bool paging = carousel.ContentCount() > 1;
  auto wire = [](engine::Ref<engine::Button>& button, std::function<void()> fn) {
    if (button != nullptr) button->onClick().AddListener(std::move(fn));
  };
  // With fewer than two pages there is nowhere to go, so only the close button stays as it was.
  if (!paging) {
    if (m_prevButton != nullptr) m_prevButton->gameObject()->SetActive(false);
    if (m_nextButton != nullptr) m_nextButton->gameObject()->SetActive(false);
  }
  // Listeners add up over repeated Setup calls unless Clear runs in between.
  wire(m_prevButton, std::move(onPrev));
  wire(m_nextButton, std::move(onNext));
  wire(m_closeButton, std::move(onClose));
}

void CarouselController::Clear() {
  for (auto* button : {&m_prevButton, &m_nextButton, &m_closeButton}) {
    // Removes every listener on these buttons, including those added elsewhere.
    if (*button != nullptr) (*button)->onClick().RemoveAllListeners();
  }
}

void CarouselController::UpdateIndex() {
  if (m_carousel == nullptr) return;
  const bool loop = m_carousel->UseLoop();
  // While looping both buttons stay usable; otherwise previous is off on the first page and next
  // on the last.
  if (m_prevButton != nullptr) m_prevButton->SetInteractable(loop || !m_carousel->IsFirst());
  if (m_nextButton != nullptr) m_nextButton->SetInteractable(loop || !m_carousel->IsLast());
}
