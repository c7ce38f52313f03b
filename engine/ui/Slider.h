#pragma once

#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between minValue and maxValue, set in code or by pressing and dragging along it.
// onValueChanged is raised only when the value really changes.
class Slider : public Cloneable<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool v);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 between min and max (0 when they are equal).
  float normalizedValue() const;
  void SetNormalizedValue(float v);
  UIEvent<float>& onValueChanged() { return onValueChanged_; }

  // The fill is stretched from the start to the value; the handle sits at the value.
  Ref<RectTransform> fillRect() const { return fill_; }
  void SetFillRect(Ref<RectTransform> r);
  Ref<RectTransform> handleRect() const { return handle_; }
  void SetHandleRect(Ref<RectTransform> r);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 protected:
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e);
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float min_ = 0.f;
  float max_ = 1.f;
  bool whole_ = false;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0.f;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  UIEvent<float> onValueChanged_;
};

}  // namespace engine
