/*
 * Passes "PlayMotion" events of one figure on to a target figure, and keeps a figure moving while
 * the game clock stands. The target is read when an event arrives, so it may be set or changed
 * after Start.
 */
#include "battle/effects/skeleton/TrackingSkeletonMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/draw/GeneralDrawObject.h"

void TrackingSkeletonMotion::Start() {
  m_selfAnimatin = GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (m_selfAnimatin == nullptr || m_selfAnimatin->state() == nullptr) return;
  engine::Ref<TrackingSkeletonMotion> self(this);
  m_handler = m_selfAnimatin->state()->Event.Add([self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
    if (self == nullptr || e.name != "PlayMotion" || self->m_Target == nullptr) return;
    // The event's text names the motion, and a value of 1 makes it loop.
    self->m_Target->ChangeAnimation(e.stringValue, e.intValue == 1, true);
  });
}

void TrackingSkeletonMotion::OnDestroy() {
  if (m_selfAnimatin != nullptr && m_selfAnimatin->state() != nullptr) m_selfAnimatin->state()->Event.Remove(m_handler);
}

void SkeletonTimeScaleZeroPlay::Update() {
  // Above this limit the extra update would come on top of the figure's normal one.
  if (engine::Time::timeScale() > 0.0001f) return;
  if (auto figure = GetComponent<engine::SkeletonAnimation>()) figure->Update(engine::Time::unscaledDeltaTime());
}
