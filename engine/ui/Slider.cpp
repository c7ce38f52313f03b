/*
 * Keeps a number within a range and maps it to and from a position along one axis. Changes from
 * code and from dragging both go through Set, which clamps, stores, redraws and then notifies. A
 * drag first turns the screen point into a fraction of an area, and UpdateVisuals turns the value
 * back into a fraction for the anchors.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  // Set returns early when the value still fits, yet its fraction has moved: value 5 goes from 0.5
  // to 0.25 when max goes from 10 to 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  whole_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // NaN would pass through std::clamp and compare unequal to every stored value.
  if (std::isnan(v)) v = min_;
  // std::clamp needs its low bound first, and min may be set above max.
  const float lo = std::min(min_, max_);
  const float hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float nv = Clamp(v);
  if (nv == value_) return;
  // Stored and drawn before the event, so listeners already read the new value.
  value_ = nv;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0.f;
  // Also works for a range that runs downwards: min 10, max 0, value 4 gives -6 / -10 = 0.6.
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float v) {
  v = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
  SetValue(min_ + (max_ - min_) * v);
}

void Slider::SetFillRect(Ref<RectTransform> r) {
  fill_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> r) {
  handle_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  // Works on a copy and replaces one component, so anchors across the axis stay as they were.
  auto setAxis = [a](Vector2 v, float x) {
    (a == 0 ? v.x : v.y) = x;
    return v;
  };
  if (RectTransform* f = fill_.get()) {
    // At a fraction of 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75.
    if (reversed()) {
      f->SetAnchorMin(setAxis(f->anchorMin(), 1.f - n));
      f->SetAnchorMax(setAxis(f->anchorMax(), 1.f));
    } else {
      f->SetAnchorMin(setAxis(f->anchorMin(), 0.f));
      f->SetAnchorMax(setAxis(f->anchorMax(), n));
    }
  }
  if (RectTransform* h = handle_.get()) {
    const float at = reversed() ? 1.f - n : n;
    h->SetAnchorMin(setAxis(h->anchorMin(), at));
    h->SetAnchorMax(setAxis(h->anchorMax(), at));
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The area that maps to 0..1 is the fill's parent, else the handle's parent, else the slider.
  RectTransform* area = nullptr;
  if (fill_) area = dynamic_cast<RectTransform*>(fill_->parent());
  if (!area && handle_) area = dynamic_cast<RectTransform*>(handle_->parent());
  if (!area) area = dynamic_cast<RectTransform*>(transform());
  if (!area) return;
  const Rect r = area->rect();
  const float size = axis() == 0 ? r.width : r.height;
  // Written as a negation so that a NaN size is refused along with zero, before the division.
  if (!(size > 0.f)) return;
  const Vector2 local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera());
  // Measured from the rectangle's own start: with r.x = -50 and width 200, local x 0 gives 0.25.
  float n = ((axis() == 0 ? local.x - r.x : local.y - r.y)) / size;
  n = std::clamp(n, 0.f, 1.f);
  SetNormalizedValue(reversed() ? 1.f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // The base does not report whether it took the press, so the conditions are checked again here.
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(e);
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  fill_ = map(fill_);
  handle_ = map(handle_);
}

}  // namespace engine
