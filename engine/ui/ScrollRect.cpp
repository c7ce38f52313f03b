/*
 * Scrolls content under a viewport by changing the content's anchored position. Drag and wheel
 * handlers move it directly, and LateUpdate then adds spring or inertia motion, measures the drag
 * velocity and reports changes. CalculateOffset is the shared limit check: it tells how far a
 * proposed move would leave the content from a valid place. Bounds are compared in the viewport's
 * space, while positions are written in the space of the content's parent. OnDrag relies on the
 * start points saved by OnBeginDrag, and LateUpdate on the snapshot taken by UpdatePrevData.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float Axis(const Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }

// How far an over-stretched view moves: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  // An empty view would otherwise divide by zero below.
  if (viewSize == 0.f) return 0.f;
  const float sign = overStretching < 0.f ? -1.f : 1.f;
  // The result approaches viewSize but never exceeds it. An overstretch of 100 in a view of 200
  // gives 100 * .55 / 200 = .275, and (1 - 1 / 1.275) * 200 is about 43.
  return (1.f - (1.f / ((std::fabs(overStretching) * .55f / viewSize) + 1.f))) * viewSize * sign;
}

// A critically damped spring towards target, as used for elastic returns.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  // A cheap approximation of e to the power -x that stays stable for large time steps.
  const float exp = 1.f / (1.f + x + .48f * x * x + .235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // True once the step reaches or passes the target from either side; the value then lands on the
  // target and the velocity is cleared, so the spring does not swing back.
  if ((target - current > 0.f) == (out > target)) {
    out = target;
    velocity = dt > 0.f ? (out - target) / dt : 0.f;
  }
  return out;
}

// Goes through world space, so rt need not be a child of space. The limits start inverted so that
// the first corner replaces them all.
Rect BoundsIn(const RectTransform& space, const RectTransform& rt) {
  const auto corners = RectTransformUtility::GetWorldCorners(rt);
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const auto& c : corners) {
    const Vector3 p = space.InverseTransformPoint(c);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (viewport_) return viewport_.get();
  return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::viewBounds() const {
  RectTransform* v = viewRect();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
  RectTransform* v = viewRect();
  RectTransform* c = content_.get();
  if (!v || !c) return {};
  Rect b = BoundsIn(*v, *c);
  // Content smaller than the view counts as view-sized, around its pivot.
  const Rect view = v->rect();
  const Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    const float size = a == 0 ? b.width : b.height;
    const float viewSize = a == 0 ? view.width : view.height;
    const float extra = viewSize - size;
    // An axis on which the content already fills the view needs no padding. Otherwise the pivot
    // decides where the extra goes: content 100 tall in a view of 200 with pivot y 1 grows 100
    // downwards and keeps its top edge.
    if (extra <= 0.f) continue;
    if (a == 0) {
      b.x -= extra * pivot.x;
      b.width += extra;
    } else {
      b.y -= extra * pivot.y;
      b.height += extra;
    }
  }
  return b;
}

float ScrollRect::NormalizedOnAxis(int a) const {
  const Rect c = contentBounds();
  const Rect v = viewBounds();
  const float cMin = Axis(c.min(), a), vMin = Axis(v.min(), a);
  const float hidden = Axis(c.size(), a) - Axis(v.size(), a);
  // With nothing hidden there is no range to divide by, so the answer is one end or the other: 1
  // if the content starts before the view, else 0.
  if (std::fabs(hidden) < 1e-4f || !content_) return vMin > cMin + 1e-4f ? 1.f : 0.f;
  // Not clamped: content 1000 tall in a view of 200, pulled 100 below its top position, gives 900
  // / 800 = 1.125.
  return (vMin - cMin) / hidden;
}

// Places the content's min edge value * hidden before the view's. With 800 hidden, .25 puts it 200
// below the view's bottom. The position is written directly, so locked axes and overrides of
// SetContentAnchoredPosition play no part, and the velocity is kept.
void ScrollRect::SetNormalizedOnAxis(float value, int a) {
  RectTransform* c = content_.get();
  if (!c || std::isnan(value)) return;
  const Rect cb = contentBounds();
  const Rect vb = viewBounds();
  const float hidden = Axis(cb.size(), a) - Axis(vb.size(), a);
  const float contentMin = Axis(vb.min(), a) - value * hidden;
  const float delta = contentMin - Axis(cb.min(), a);
  if (std::fabs(delta) <= .001f) return;
  // The bounds are in the viewport's space; the anchored position is in the content parent's.
  Vector2 d;
  Axis(d, a) = delta;
  RectTransform* v = viewRect();
  if (v && c->parent() && c->parent() != v) {
    const Vector3 w = v->TransformVector(Vector3(d));
    d = c->parent()->InverseTransformVector(w);
  }
  Vector2 pos = c->anchoredPosition();
  Axis(pos, a) += Axis(d, a);
  c->SetAnchoredPosition(pos);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedOnAxis(p.x, 0);
  SetNormalizedOnAxis(p.y, 1);
}

// Returns the correction that would bring the content back to the view's edge after moving by
// delta, or zero on an axis that is locked or within limits. contentBounds is at least view-sized,
// so at most one end can have come inside the view.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted || !content_) return offset;
  const Rect c = contentBounds();
  const Rect v = viewBounds();
  for (int a = 0; a < 2; ++a) {
    if (a == 0 ? !horizontal_ : !vertical_) continue;
    const float min = Axis(c.min(), a) + Axis(delta, a);
    const float max = Axis(c.max(), a) + Axis(delta, a);
    const float vMin = Axis(v.min(), a), vMax = Axis(v.max(), a);
    // Rounding slack keeps content that exactly fills the view from jittering.
    if (min > vMin + .001f)
      Axis(offset, a) = vMin - min;
    else if (max < vMax - .001f)
      Axis(offset, a) = vMax - max;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.get();
  if (!c) return;
  const Vector2 old = c->anchoredPosition();
  if (!horizontal_) position.x = old.x;
  if (!vertical_) position.y = old.y;
  if (position != old) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* v = viewRect();
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !v || !content_) return;
  // Measured in the viewport's space because the content itself moves during the drag.
  pointerStartLocal_ = RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, e.pressEventCamera());
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* v = viewRect();
  if (!dragging_ || e.button != InputButton::Left || !isActiveAndEnabled() || !v || !content_) return;
  const Vector2 local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, e.pressEventCamera());
  Vector2 delta = local - pointerStartLocal_;
  if (content_->parent() && content_->parent() != v)
    delta = content_->parent()->InverseTransformVector(v->TransformVector(Vector3(delta)));
  // Worked out from the drag's start each time, so neither rounding nor an earlier rubber-band
  // reduction builds up.
  Vector2 position = contentStartPosition_ + delta;
  // The bounds reflect where the content is now, so the move to test is the difference from its
  // current position.
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    const Rect view = viewBounds();
    for (int a = 0; a < 2; ++a)
      if (Axis(offset, a) != 0.f) Axis(position, a) -= RubberDelta(Axis(offset, a), Axis(view.size(), a));
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  Vector2 delta = e.scrollDelta;
  // Wheel up shows what is above: the content moves down.
  delta.y *= -1.f;
  // A one-axis view accepts the wheel's stronger direction, so a sideways wheel also scrolls a
  // vertical view.
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.f;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.f;
  }
  // Ends the drag, so later OnDrag calls return early and do not pull the content back to the
  // finger.
  if (e.IsScrolling()) dragging_ = false;
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Elastic content may overshoot here; LateUpdate springs it back.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() { UpdatePrevData(); }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

// Must run after a change has been reported, since LateUpdate detects changes and measures drag
// velocity against these values.
void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_ ? content_->anchoredPosition() : Vector2{};
  prevViewBounds_ = viewBounds();
  prevContentBounds_ = contentBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0.f && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      float& v = Axis(velocity_, a);
      if (movementType_ == MovementType::Elastic && Axis(offset, a) != 0.f) {
        Axis(position, a) = SmoothDamp(Axis(position, a), Axis(position, a) + Axis(offset, a), v, elasticity_, dt);
        if (std::fabs(v) < 1.f) v = 0.f;
      } else if (inertia_) {
        // Raising the rate to dt makes the decay independent of the frame rate: at .135 a speed of
        // 400 falls to 54 after one second, however many frames that takes.
        v *= std::pow(decelerationRate_, dt);
        // Decay alone would never reach zero, so slow motion is cut off here.
        if (std::fabs(v) < 1.f) v = 0.f;
        Axis(position, a) += v * dt;
      } else {
        v = 0.f;
      }
    }
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0.f) {
    const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    // Blending smooths uneven pointer movement: a dt of .02 takes 20% of the new velocity, and .1
    // or more takes all of it. Holding the pointer still lets the velocity fade before release.
    velocity_ = Vector2::LerpUnclamped(velocity_, newVelocity, std::min(1.f, dt * 10.f));
  }
  // Bounds are compared too, so resizing the view or the content also raises the event.
  if (c->anchoredPosition() != prevPosition_ || viewBounds() != prevViewBounds_ || contentBounds() != prevContentBounds_) {
    onValueChanged_.Invoke(normalizedPosition());
    // A listener may have cleared the content. Taking the snapshot after the call also absorbs any
    // movement made by listeners, so it raises no second event.
    if (content_) UpdatePrevData();
  }
}

void ScrollRect::OnCloned(const CloneMap& map) {
  content_ = map(content_);
  viewport_ = map(viewport_);
}

}  // namespace engine
