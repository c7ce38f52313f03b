#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/Routine.h"
#include "engine/ui/ScrollRect.h"

// A horizontal pager for an endless sequence: it rests in the middle (0.5), a swipe carries it to
// an end, and on reaching an end it jumps back to the middle and reports which end was reached
// (true for the right end) so the owner can shift what it shows by one step.
class cLoopScrollRect : public engine::ScrollRect {
 public:
  static constexpr float MAX_SCROLL_VALUE = 0.99f;
  static constexpr float MIN_SCROLL_VALUE = 0.01f;
  static constexpr float HALF_SCROLL_VALUE = 0.475f;
  static constexpr float HALF_SCROLL_VALUE2 = 0.525f;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<cLoopScrollRect>(*this); }

  void SetOnScrollMaxEvent(std::function<void(bool)> callback) { m_onScrollMaxEvent = std::move(callback); }
  const std::shared_ptr<engine::PointerEventData>& Data() const { return m_data; }
  // The drag in progress, if any, stops counting as dragging.
  void ResetPressPosition();
  bool IsSnapping() const { return m_snapping; }

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  float m_threshold = 0.05f;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Snap(float target, float t);
  void SnapForce(float target);
  engine::Routine SnapTask();
  void Recentre();

  std::shared_ptr<engine::PointerEventData> m_data;
  bool m_dragging = false;
  float m_normalize = 0.f;
  std::function<void(bool)> m_onScrollMaxEvent;
  // The snap in progress: it survives a disable and resumes on enable.
  bool m_snapping = false;
  float m_snapTarget = 0.f;
  float m_snapFactor = 0.f;
  engine::RoutineHandle m_snapTask;
};
