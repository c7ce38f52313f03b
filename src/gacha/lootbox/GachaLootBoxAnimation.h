#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "foundation/widgets/timeline/AnimationEventFunction.h"

// The chest effect's end: the keyed event of its animation at which the chest has opened.
class GachaLootBoxAnimation : public engine::Cloneable<GachaLootBoxAnimation> {
 public:
  // Runs callback when the animation raises m_animationEventKey; false when there is no dispatcher.
  bool SetAnimationEventFunc(std::function<void()> callback);

  // Set on the screen template.
  std::string m_animationEventKey;
  engine::Ref<AnimationEventFunction> m_animationEventFunction;

 protected:
  void OnCloned(const engine::CloneMap& map) override { m_animationEventFunction = map(m_animationEventFunction); }
};
