#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "foundation/draw/SpriteDrawObject.h"
#include "foundation/draw/TimelineDrawObject.h"

// One enemy appearance warning: stands at its wanted position kept inside the view, keeps its
// size on screen, turns its arrow toward the appear point and removes itself when its animation ends.
class OmenData : public engine::Cloneable<OmenData> {
 public:
  // Left, right, top and bottom limits around the camera at the default zoom, world units.
  static constexpr engine::Vector4 OmenDrawRegion{-4.6f, 4.6f, 2.4f, -1.4f};

  void Setup(engine::Vector2 pos, engine::Vector2 appPos);
  void UpdatePosition();
  void SetAnimationEndFunction(std::function<void()> function);
  const engine::Ref<TimelineDrawObject>& TimelineObject() const { return m_timelineObject; }

  engine::Ref<SpriteDrawObject> m_omenBaseSprite;
  engine::Ref<SpriteDrawObject> m_omenIconSprite;
  engine::Ref<engine::GameObject> m_omenRotateObject;

 private:
  engine::Ref<TimelineDrawObject> m_timelineObject;
  engine::Vector2 m_drawOriginalPos;
  engine::Vector2 m_appPos;
};
