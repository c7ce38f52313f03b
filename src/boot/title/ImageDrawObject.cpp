/*
 * Fades the graphics under one object by counting frames. StartFade resets the counters and shows
 * the start colour at once, Update moves one step per call, and Apply writes the blended colour to
 * the graphics. A finished fade clears m_fading before the callback, so the callback sees IsFading
 * as false.
 */
#include "boot/title/ImageDrawObject.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

engine::Ref<ImageDrawObject> ImageDrawObject::Create(engine::Ref<engine::GameObject> baseObject) {
  if (baseObject == nullptr) return nullptr;
  engine::Ref<ImageDrawObject> existing = baseObject->GetComponent<ImageDrawObject>();
  return existing != nullptr ? existing : baseObject->AddComponent<ImageDrawObject>();
}

void ImageDrawObject::StartFade(engine::Color startColor, engine::Color endColor, int interval, int repeat,
                                std::function<void()> fadeFinishCall) {
  m_start = startColor;
  m_end = endColor;
  m_interval = std::max(1, interval);
  m_repeat = repeat;
  m_step = 0;
  m_rounds = 0;
  m_fadeFinishCall = std::move(fadeFinishCall);
  m_oneWay = false;
  // A repeat of 0 shows the start colour and calls back at once; a negative one runs until it is
  // stopped or replaced, without a callback.
  m_fading = repeat != 0;
  Apply(startColor);
  if (!m_fading && m_fadeFinishCall) m_fadeFinishCall();
}

void ImageDrawObject::StartFadeOnce(engine::Color startColor, engine::Color endColor, int interval) {
  StartFade(startColor, endColor, interval, 1);
  // Set after StartFade, which clears it.
  m_oneWay = true;
}

void ImageDrawObject::Update() {
  if (!m_fading) return;
  ++m_step;
  if (m_oneWay) {
    Apply(engine::Color::Lerp(m_start, m_end, static_cast<float>(m_step) / static_cast<float>(m_interval)));
    if (m_step < m_interval) return;
    m_fading = false;
    if (m_fadeFinishCall) m_fadeFinishCall();
    return;
  }
  // The step runs to twice the interval and is folded back: with interval 30, step 45 gives leg
  // 15, half way, and step 60 gives 0, the start colour.
  const int leg = m_step <= m_interval ? m_step : 2 * m_interval - m_step;
  Apply(engine::Color::Lerp(m_start, m_end, static_cast<float>(leg) / static_cast<float>(m_interval)));
  if (m_step < 2 * m_interval) return;
  m_step = 0;
  ++m_rounds;
  if (m_repeat > 0 && m_rounds >= m_repeat) {
    m_fading = false;
    if (m_fadeFinishCall) m_fadeFinishCall();
  }
}

void ImageDrawObject::Apply(engine::Color color) {
  m_color = color;
  for (const engine::Ref<engine::Graphic>& graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
    if (graphic != nullptr) graphic->SetColor(color);
  }
}
