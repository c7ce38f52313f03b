#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/CanvasGroup.h"

// Pops a speech balloon in (fading in while growing with a slight overshoot) and shrinks it away.
// Fades count unscaled time.
class cFadeSpeech : public engine::Cloneable<cFadeSpeech> {
 public:
  using EaseFunc = float (*)(float);
  static float EaseInQuart(float t) { return t * t * t * t; }
  static float EaseOutBack(float t) {
    const float u = t - 1.f;
    return 1.f + 2.70158f * u * u * u + 1.70158f * u * u;
  }

  engine::Routine FadeIn();
  engine::Routine FadeOut();
  engine::Routine RunFade(float endAlpha, float endScale, EaseFunc ease);
  void UpdateView(float alpha, float scale);
  float FadeOutScale() const { return m_fadeOutScale; }

  engine::Ref<engine::CanvasGroup> m_balloon;
  float m_fadeInOutDuration = 0.25f;
  float m_fadeOutScale = 0.5f;
};
