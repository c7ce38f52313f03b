#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A viewport over larger content moved by dragging and the wheel. The normalised position is 0..1
// per axis (0 = left / bottom end shown, 1 = right / top end). After a drag the content keeps its
// velocity (inertia), slowed by decelerationRate per second; Elastic content springs back inside
// the viewport, Clamped content never leaves it. onValueChanged passes the normalised position
// whenever the content moved. The handlers are virtual so specialised views can wrap them.
class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content() const { return content_; }
  void SetContent(Ref<RectTransform> c) { content_ = c; }
  // The viewport; its own rectangle when unset.
  Ref<RectTransform> viewport() const { return viewport_; }
  void SetViewport(Ref<RectTransform> v) { viewport_ = v; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
  float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

  UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }
  bool isDragging() const { return dragging_; }

  // The viewport's rectangle and the content's bounds in the viewport's space.
  Rect viewBounds() const;
  Rect contentBounds() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;
  virtual void SetContentAnchoredPosition(Vector2 position);

 private:
  RectTransform* viewRect() const;
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);
  Vector2 CalculateOffset(Vector2 delta) const;
  void UpdatePrevData();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = .1f;
  bool inertia_ = true;
  float decelerationRate_ = .135f;
  float scrollSensitivity_ = 1.f;
  UIEvent<Vector2> onValueChanged_;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Rect prevContentBounds_;
  Rect prevViewBounds_;
};

}  // namespace engine
