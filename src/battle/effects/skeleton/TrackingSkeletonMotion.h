#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

class GeneralDrawObject;

// Makes a target figure play the motions that this figure's "PlayMotion" events name.
class TrackingSkeletonMotion : public engine::Behaviour {
 public:
  void Target(engine::Ref<GeneralDrawObject> target) { m_Target = std::move(target); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<GeneralDrawObject> m_Target;
  engine::Ref<engine::SkeletonAnimation> m_selfAnimatin;
  engine::Action<engine::TrackEntry&, const engine::SkeletonEvent&>::Id m_handler = 0;
};

// Advances the figure on this object by real time while the game clock stands (paused windows).
class SkeletonTimeScaleZeroPlay : public engine::Behaviour {
 protected:
  void Update() override;
};
