#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "foundation/core/EffectiveBehaviour.h"

// Switches hand-picked renderers, objects and nested effective components; the invert targets
// react the opposite way. The headless UI keeps a renderer's tint on its graphic.
class ManualEffectiveComponent : public engine::Cloneable<ManualEffectiveComponent, EffectiveBehaviour> {
 public:
  struct Targets {
    std::vector<engine::Ref<engine::Graphic>> canvasRenderers;         // white when on, grey when off
    std::vector<engine::Ref<engine::GameObject>> activeObjects;        // active exactly when on
    std::vector<engine::Ref<EffectiveBehaviour>> effectiveBehaviours;  // passed on/off
  };

  void SetEffective(bool isActive) override;
  // A copy switches the copies of its targets, not the template's.
  void OnCloned(const engine::CloneMap& map) override;

  Targets m_targets;
  Targets m_invertTargets;

 private:
  static void Apply(const Targets& targets, bool on);
  static void MapTargets(Targets& targets, const engine::CloneMap& map);
};
