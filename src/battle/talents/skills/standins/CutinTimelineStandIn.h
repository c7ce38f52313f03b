#pragma once

// STAND-IN for the timeline draw object of the draw-object family (modes AutoDestroy and
// IgnoreTimeScale, no fixed-step updates): plays the timeline of an object in real time and,
// at its end, calls back and destroys the object. The draw-object issue replaces this file.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CutinTimelineStandIn : public engine::Cloneable<CutinTimelineStandIn, engine::Behaviour> {
 public:
  // Plays the first timeline found in obj; an object without one ends at once.
  static void Play(engine::Ref<engine::GameObject> obj, std::function<void()> onEnd);

 protected:
  void Update() override;

 private:
  void End();
  std::function<void()> m_onEnd;
  bool m_ended = false;
};
