#pragma once

// STAND-IN for the flicker switch of a sprite as the point gauges drive it: it remembers its
// sprite and whether it is on, with no flickering material. The scene-utilities issue replaces
// this file with the real switch.

#include "engine/core/Component.h"
#include "engine/core/SpriteRenderer.h"

class FlickeringObject : public engine::Cloneable<FlickeringObject> {
 public:
  void Setup(engine::Ref<engine::SpriteRenderer> sprite) { mSprite = std::move(sprite); }
  void SetEnable(bool on) { m_enabled = on; }
  bool IsEnabled() const { return m_enabled; }

 private:
  engine::Ref<engine::SpriteRenderer> mSprite;
  bool m_enabled = false;
};
