/*
 * Decides at the end of a drag where the content should go, moves it there over several frames and
 * recentres it once it reaches an end. OnEndDrag picks the target, SnapTask does the moving, and
 * LateUpdate holds back until m_snapping is cleared, then recentres and reports.
 */
#include "foundation/widgets/carousel/cLoopScrollRect.h"

#include <cmath>

void cLoopScrollRect::OnEnable() {
  ScrollRect::OnEnable();
  if (m_snapping) m_snapTask = StartRoutine(SnapTask());
}

void cLoopScrollRect::ResetPressPosition() {
  if (m_data != nullptr) m_data->dragging = false;
  m_dragging = false;
}

void cLoopScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  m_data = e.weak_from_this().lock();
  m_dragging = true;
  if (m_snapping) {
    StopRoutine(m_snapTask);
    m_snapTask = {};
    m_snapping = false;
  }
  m_normalize = horizontalNormalizedPosition();
}

void cLoopScrollRect::OnEndDrag(engine::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  m_data.reset();
  m_dragging = false;
  const float p = horizontalNormalizedPosition();
  const float s = m_normalize;
  float target = 0.5f;
  // Near an end the position alone picks the target. In between, a move beyond m_threshold goes to
  // the end in its direction, at any speed: from 0.5 to 0.6 snaps to 1.
  if (p >= 0.75f) {
    target = 1.f;
  } else if (p <= 0.3f) {
    target = 0.f;
  } else if (std::fabs(s - p) > m_threshold) {
    SnapForce(s - p > 0.f ? 0.f : 1.f);
    return;
  }
  // A fast fling carries on by itself.
  if (std::fabs(velocity().x) < 1000.f) Snap(target, 0.3f);
}

void cLoopScrollRect::SnapForce(float target) {
  if (m_snapping) return;
  Snap(target, 0.75f);
}

void cLoopScrollRect::Snap(float target, float t) {
  if (m_snapping) StopRoutine(m_snapTask);
  m_snapping = true;
  m_snapTarget = target;
  m_snapFactor = t;
  m_snapTask = StartRoutine(SnapTask());
}

engine::Routine cLoopScrollRect::SnapTask() {
  while (true) {
    float p = horizontalNormalizedPosition();
    if (p == m_snapTarget) break;
    // Each pass covers a fixed share of what is left, so the approach alone would never quite
    // arrive; the 0.005 cutoff finishes it.
    p += (m_snapTarget - p) * m_snapFactor;
    if (std::fabs(m_snapTarget - p) < 0.005f) {
      SetHorizontalNormalizedPosition(m_snapTarget);
      break;
    }
    SetHorizontalNormalizedPosition(p);
    co_yield nullptr;
  }
  m_snapping = false;
  m_snapTask = {};
  StopMovement();
}

void cLoopScrollRect::Recentre() {
  SetHorizontalNormalizedPosition(0.5f);
  StopMovement();
  ResetPressPosition();
}

void cLoopScrollRect::LateUpdate() {
  ScrollRect::LateUpdate();
  if (m_snapping) return;
  const float p = horizontalNormalizedPosition();
  if (p >= MAX_SCROLL_VALUE) {
    // Recentring comes before the callback, so the owner already sees the middle position and the
    // same arrival is not reported again next frame.
    Recentre();
    if (m_onScrollMaxEvent) m_onScrollMaxEvent(true);
  } else if (p <= MIN_SCROLL_VALUE) {
    Recentre();
    if (m_onScrollMaxEvent) m_onScrollMaxEvent(false);
  } else if (p >= HALF_SCROLL_VALUE && p <= HALF_SCROLL_VALUE2 && !m_dragging) {
    SetHorizontalNormalizedPosition(0.5f);
    StopMovement();
  }
}
