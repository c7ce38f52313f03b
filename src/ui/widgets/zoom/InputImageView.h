/*
 * Turns pointer, touch and wheel input into panning and zooming of the content in m_viewContent.
 * Pinches are watched once the pointer has entered and no longer after it has left, while wheel
 * input goes straight to OnZoom, which keeps the given point in place. A pinch cancels a running
 * drag and blocks a new one while it lasts, so one gesture moves the picture at a time.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Input.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

// Pans a picture by dragging and zooms it with a two-finger pinch centred between the fingers,
// within fixed zoom and pan limits. Multi-touch is on while the view is shown.
class InputImageView : public engine::Cloneable<InputImageView>,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  // Both ends are kept as given, without sorting, so the smaller one has to be passed first.
  class MoveRange {
   public:
    MoveRange(float min, float max) : m_min(min), m_max(max) {}
    float Min() const { return m_min; }
    float Max() const { return m_max; }

   private:
    float m_min;
    float m_max;
  };

  InputImageView() = default;
  // A declared copy constructor suppresses the implicit default one, hence the explicit default
  // above.
  InputImageView(const InputImageView& other);

  // Set on the screen template.
  engine::Ref<engine::RectTransform> m_baseRectTransform;
  engine::Ref<engine::RectTransform> m_viewContent;
  float m_dragSpeedScale = 1.f;
  // The range is lopsided: a drag of 500 to the right stops at 150, one of 500 to the left at -50.
  MoveRange m_moveRangeWidth{-50.f, 150.f};
  MoveRange m_moveRangeHeight{-40.f, 100.f};
  // Scale added per unit of zoom input: an input of 3 adds 3 * 0.1 = 0.3, so 1 becomes 1.3.
  float m_zoomSpeed = 0.1f;
  float m_minZoomRate = 1.f;
  float m_maxZoomRate = 2.f;
  // Largest zoom input a single pinch frame can give. With the default speed that is 0.45 * 0.1 =
  // 0.045 of scale, however far the fingers move.
  float m_maxPinchSpeed = 0.45f;

  bool IsPointerEnter() const { return m_isPointerEnter; }
  bool IsDragging() const { return m_isDragging; }
  bool IsPinch() const { return m_isPinch; }
  float ScreenToCanvasScale();
  float CurrentZoomScale() const;

  void Reset();
  void AllReset();
  void SetZoom(float zoomScale);
  void OnZoom(engine::Vector2 mousePosition, float zoomValue);
  bool GetLocalPointInRectangle(engine::Vector2 mousePosition, const engine::Camera* camera,
                                engine::Vector2& localPosition) const;
  engine::Vector3 ClampMoveLocalPosition(const engine::Camera* camera, engine::Vector3 worldPosition) const;
  void StartZoomCoroutine();
  void StopZoomCoroutine();

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  virtual void MoveContent(engine::Vector2 mousePosition);
  virtual void OnMouseWheel(engine::Vector2 mousePosition, float wheelValue) { OnZoom(mousePosition, wheelValue); }
  virtual void OnPinch(const engine::Touch& touchZero, const engine::Touch& touchOne, float pinchValue);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ZoomCoroutine();
  void ClearFlags();

  bool m_isPointerEnter = false;
  bool m_isDragging = false;
  bool m_isPinch = false;
  float m_screenToCanvasScale = 0.f;
  engine::RoutineHandle m_zoomCoroutine;
  engine::Vector3 m_dragStartOffset{0.f, 0.f, 0.f};
};
