#pragma once

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"

// Plays its curve over the curve's own time once per Play, reporting each frame's value and the
// end. A new Play starts again from the beginning.
class StoryCurveAnimation : public engine::Cloneable<StoryCurveAnimation, engine::Behaviour> {
 public:
  engine::AnimationCurve m_curve = engine::AnimationCurve::Linear(0.f, 0.f, 0.25f, 1.f);

  void Play(std::function<void(float)> onUpdate, std::function<void()> onComplete);
  bool IsPlaying() const { return m_playing; }
  // Runs the rest of the curve at once.
  void Finish();

 protected:
  void Update() override;

 private:
  std::function<void(float)> m_onUpdate;
  std::function<void()> m_onComplete;
  float m_time = 0.f;
  bool m_playing = false;
};
