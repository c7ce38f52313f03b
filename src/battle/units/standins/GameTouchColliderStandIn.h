#pragma once

// STAND-IN for the battle scene's touch-picking collider: a child object named after its parent
// with a circle collider, a base depth and the long-press switch; no input trigger is wired yet.
// The battle-scene input issue replaces this file.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"

class GameTouchCollider : public engine::Behaviour {
 public:
  static engine::Ref<GameTouchCollider> Create(engine::Transform* parent);

  void SetBaseDepth(float depth);
  float BaseDepth() const { return m_baseDepth; }
  void EnableLongClick() { m_longClick = true; }
  bool IsLongClickEnabled() const { return m_longClick; }
  void SetActiveCollider(bool on);
  engine::Ref<engine::CircleCollider2D> Collider() const { return m_collider; }

 private:
  engine::Ref<engine::CircleCollider2D> m_collider;
  float m_baseDepth = 0.f;
  bool m_longClick = false;
};
