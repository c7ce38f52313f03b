/*
 * Runs both fades through one routine that blends alpha linearly and scale through an ease,
 * starting from the balloon's current look, so a fade begun from a half-shown state doesn't jump.
 */
#include "foundation/widgets/toast/cFadeSpeech.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

engine::Routine cFadeSpeech::FadeIn() { return RunFade(1.f, 1.f, &EaseOutBack); }

engine::Routine cFadeSpeech::FadeOut() { return RunFade(0.f, m_fadeOutScale, &EaseInQuart); }

void cFadeSpeech::UpdateView(float alpha, float scale) {
  if (m_balloon == nullptr) return;
  m_balloon->SetAlpha(alpha);
  m_balloon->transform()->SetLocalScale({scale, scale, scale});
}

engine::Routine cFadeSpeech::RunFade(float endAlpha, float endScale, EaseFunc ease) {
  engine::Ref<cFadeSpeech> self(this);
  if (m_balloon == nullptr) co_return;
  const float startAlpha = m_balloon->alpha();
  const float startScale = m_balloon->transform()->localScale().x;
  float t = 0.f;
  while (self != nullptr && t < self->m_fadeInOutDuration) {
    // The loop test guarantees d is above 0 here; a zero duration skips the loop and goes straight
    // to the end values.
    const float d = self->m_fadeInOutDuration;
    self->UpdateView(startAlpha + (endAlpha - startAlpha) * t / d, startScale + (endScale - startScale) * ease(t / d));
    co_yield nullptr;
    t += engine::Time::unscaledDeltaTime();
  }
  // The last pass drew a t below the duration, so the exact targets are set here.
  if (self != nullptr) self->UpdateView(endAlpha, endScale);
}
