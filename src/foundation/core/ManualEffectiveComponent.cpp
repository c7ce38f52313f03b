/*
 * Applies an on/off state to one set of targets and its opposite to a second, skipping null
 * entries. After cloning, both sets are redirected through the clone map.
 */
#include "foundation/core/ManualEffectiveComponent.h"

#include "engine/core/Color.h"

void ManualEffectiveComponent::SetEffective(bool isActive) {
  Apply(m_targets, isActive);
  Apply(m_invertTargets, !isActive);
}

void ManualEffectiveComponent::Apply(const Targets& targets, bool on) {
  for (const auto& renderer : targets.canvasRenderers) {
    if (renderer != nullptr) renderer->SetColor(on ? engine::Color::white() : engine::Color::gray());
  }
  for (const auto& behaviour : targets.effectiveBehaviours) {
    if (behaviour != nullptr) behaviour->SetEffective(on);
  }
  for (const auto& obj : targets.activeObjects) {
    // Objects already in the wanted state are left alone, so repeating a call makes no further
    // SetActive calls.
    if (obj != nullptr && obj->activeSelf() != on) obj->SetActive(on);
  }
}

void ManualEffectiveComponent::OnCloned(const engine::CloneMap& map) {
  // Both sets need mapping; a set left out would still switch the template's objects.
  MapTargets(m_targets, map);
  MapTargets(m_invertTargets, map);
}

void ManualEffectiveComponent::MapTargets(Targets& targets, const engine::CloneMap& map) {
  for (auto& renderer : targets.canvasRenderers) renderer = map(renderer);
  for (auto& obj : targets.activeObjects) obj = map(obj);
  for (auto& behaviour : targets.effectiveBehaviours) behaviour = map(behaviour);
}
