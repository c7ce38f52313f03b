/*
 * Extends the scroll view with routing to an outer view and with named scroll positions. At the
 * start of a drag a child view compares the movement with the axes it can scroll and decides who
 * gets the drag; the later drag events follow that decision until the end clears it. Positions
 * live in contexts cached by id: a switch saves the view into the old context, makes the new one
 * current and moves the view one frame later.
 */
#include "ui/scroll/ExpandScrollRect.h"

#include <cmath>
#include <stdexcept>

#include "foundation/utils/cTransformUtl.h"

namespace ExpandComponent {

ScrollContext::ScrollContext(std::optional<std::string> id) {
  // The check must precede the move below, since dereferencing an empty optional is undefined.
  if (!id) throw std::invalid_argument("ScrollContext's ID must not be null.");
  m_id = std::move(*id);
}

void ScrollContext::Update(const engine::ScrollRect& scrollRect) { m_scrollPosition = scrollRect.normalizedPosition(); }

std::optional<std::string> ExpandScrollRect::CurrentContextID() const {
  if (m_currentContext == nullptr) return std::nullopt;
  return m_currentContext->Id();
}

void ExpandScrollRect::OnCloned(const engine::CloneMap& map) {
  engine::ScrollRect::OnCloned(map);
  m_parentScrollRect = map(m_parentScrollRect);
}

// H is the handler interface and method its member, so one function serves the four event kinds. A
// set parent gets the event directly; otherwise the search goes up from this object's transform.
template <class H>
void ExpandScrollRect::ForwardToParent(engine::PointerEventData& e, void (H::*method)(engine::PointerEventData&)) {
  if (m_parentScrollRect != nullptr) {
    (static_cast<H&>(*m_parentScrollRect).*method)(e);
    return;
  }
  cTransformUtl::DoParentEventSystemHandler<H>(
      *transform(), e, [method](H& handler, engine::PointerEventData& data) { (handler.*method)(data); });
}

void ExpandScrollRect::OnInitializePotentialDrag(engine::PointerEventData& e) {
  // The direction is not known at this point, so both the parent and this view prepare for a
  // possible drag.
  if (m_isChildScrollRect)
    ForwardToParent<engine::IInitializePotentialDragHandler>(
        e, &engine::IInitializePotentialDragHandler::OnInitializePotentialDrag);
  engine::ScrollRect::OnInitializePotentialDrag(e);
}

void ExpandScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  if (!m_isChildScrollRect) {
    engine::ScrollRect::OnBeginDrag(e);
    return;
  }
  const float dx = std::fabs(e.delta.x);
  const float dy = std::fabs(e.delta.y);
  // Routes when the larger movement lies on an axis this view cannot scroll. For a vertical view,
  // (20, 3) goes to the parent and (3, 20) stays; equal values such as (10, 10) fail both strict
  // comparisons and stay.
  if ((!horizontal() && dx > dy) || (!vertical() && dx < dy)) {
    m_isRoutingToParent = true;
    ForwardToParent<engine::IBeginDragHandler>(e, &engine::IBeginDragHandler::OnBeginDrag);
  } else {
    m_isRoutingToParent = false;
    engine::ScrollRect::OnBeginDrag(e);
  }
}

void ExpandScrollRect::OnDrag(engine::PointerEventData& e) {
  // Uses the choice made in OnBeginDrag and does not look at the direction again, so a drag that
  // bends midway keeps its receiver.
  if (m_isChildScrollRect && m_isRoutingToParent) {
    ForwardToParent<engine::IDragHandler>(e, &engine::IDragHandler::OnDrag);
  } else {
    engine::ScrollRect::OnDrag(e);
  }
}

void ExpandScrollRect::OnEndDrag(engine::PointerEventData& e) {
  if (m_isChildScrollRect && m_isRoutingToParent) {
    ForwardToParent<engine::IEndDragHandler>(e, &engine::IEndDragHandler::OnEndDrag);
  } else {
    engine::ScrollRect::OnEndDrag(e);
  }
  // Cleared last, because the branch above still needs it to send the end to the view that got the
  // beginning.
  m_isRoutingToParent = false;
}

void ExpandScrollRect::OnScroll(engine::PointerEventData& e) {
  if (m_useWheelScroll) {
    engine::ScrollRect::OnScroll(e);
  } else if (m_isChildScrollRect) {
    ForwardToParent<engine::IScrollHandler>(e, &engine::IScrollHandler::OnScroll);
  }
}

void ExpandScrollRect::Setup(const std::string& key) { Setup(std::make_shared<ScrollContext>(key)); }

void ExpandScrollRect::Setup(std::shared_ptr<IScrollContext> context) {
  // Starting over forgets the positions of earlier ids; with a null context nothing is current and
  // the cache stays empty.
  m_contextCache.clear();
  m_currentContext = context;
  if (context != nullptr) m_contextCache[context->Id()] = std::move(context);
}

void ExpandScrollRect::SwitchContext(const std::string& id) {
  auto found = m_contextCache.find(id);
  // An id not in the cache gets a new context whose position is the default (0, 0), and the view
  // will move there.
  std::shared_ptr<IScrollContext> context =
      found != m_contextCache.end() ? found->second : std::make_shared<ScrollContext>(id);
  SwitchContext(std::move(context), true, true);
}

void ExpandScrollRect::SwitchContext(std::shared_ptr<IScrollContext> context, bool save, bool restore) {
  if (context == nullptr) return;
  // Must run before m_currentContext changes, or the old position would be written into the new
  // context.
  if (save && m_currentContext != nullptr) m_currentContext->Update(*this);
  m_currentContext = context;
  if (restore) Restore(context);
  m_contextCache[context->Id()] = context;
}

void ExpandScrollRect::UpdateContext() {
  if (m_currentContext != nullptr) m_currentContext->Update(*this);
}

void ExpandScrollRect::Restore() { Restore(m_currentContext); }

void ExpandScrollRect::Restore(const std::shared_ptr<IScrollContext>& context) {
  if (context == nullptr) return;
  // The routine outlives this call, so it takes its own reference to the view and a share in the
  // context.
  StartRoutine(RestoreTask(engine::Ref<ExpandScrollRect>(this), context));
}

engine::Routine ExpandScrollRect::RestoreTask(engine::Ref<ExpandScrollRect> self, std::shared_ptr<IScrollContext> context) {
  co_yield engine::NextFrame{};
  // The view may be gone after the wait. The position is read only now, so an update made to the
  // context in the meantime counts.
  if (self != nullptr) self->SetNormalizedPosition(context->ScrollPosition());
}

}  // namespace ExpandComponent
