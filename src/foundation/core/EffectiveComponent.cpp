/*
 * Collects the graphics under an object with their colours at that moment, and later scales those
 * stored colours to dim or restore them.
 */
#include "foundation/core/EffectiveComponent.h"

void EffectiveComponent::Awake() {
  if (!m_isInitialize) Setup();
}

void EffectiveComponent::Setup() {
  if (m_isInitialize) return;
  m_isInitialize = true;
  Add(gameObject());
}

void EffectiveComponent::Add(engine::GameObject* obj) {
  if (obj == nullptr) return;
  for (const auto& graphic : obj->GetComponentsInChildren<engine::Graphic>(true)) {
    if (graphic == nullptr) continue;
    m_graphicList.emplace_back(graphic, graphic->color());
  }
}

void EffectiveComponent::SetEffective(bool isActive) {
  const float scale = isActive ? 1.f : 0.5f;
  for (const auto& [graphic, stored] : m_graphicList) {
    if (graphic == nullptr) continue;  // destroyed since it was collected
    const float alpha = graphic->color().a;
    // Scaling starts from the stored colour, not the current one, so repeated calls do not darken
    // further: 0.8 becomes 0.4 each time.
    graphic->SetColor(engine::Color(stored.r * scale, stored.g * scale, stored.b * scale, alpha));
  }
}
