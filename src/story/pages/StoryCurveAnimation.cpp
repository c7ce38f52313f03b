/*
 * Advances a curve by frame time and passes each value to the caller, with Finish as the common
 * end for a run that reaches its duration and one that is cut short.
 */
#include "story/pages/StoryCurveAnimation.h"

#include "engine/core/Time.h"
#include "foundation/utils/cDisplayUtl.h"

void StoryCurveAnimation::Play(std::function<void(float)> onUpdate, std::function<void()> onComplete) {
  // Playing again during a run replaces both callbacks, so the earlier run's completion is never
  // reported.
  m_onUpdate = std::move(onUpdate);
  m_onComplete = std::move(onComplete);
  m_time = 0.f;
  m_playing = true;
}

void StoryCurveAnimation::Update() {
  if (!m_playing) return;
  m_time += engine::Time::deltaTime();
  const float duration = cAnimationCurveUtl::GetDuration(m_curve);
  if (m_time < duration) {
    if (m_onUpdate) m_onUpdate(m_curve.Evaluate(m_time));
    return;
  }
  Finish();
}

void StoryCurveAnimation::Finish() {
  if (!m_playing) return;
  m_playing = false;
  const float duration = cAnimationCurveUtl::GetDuration(m_curve);
  auto onUpdate = std::move(m_onUpdate);
  auto onComplete = std::move(m_onComplete);
  // Evaluates at the duration itself, not at the overshot time: with a 0.25 second curve and
  // m_time at 0.3, the last value is still the one at 0.25. The callbacks were moved to locals
  // first, so either may call Play without destroying the function being run.
  if (onUpdate) onUpdate(m_curve.Evaluate(duration));
  if (onComplete) onComplete();
}
