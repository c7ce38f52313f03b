/*
 * Builds a touch collider on its own object, under a parent when given one, and adjusts its depth
 * and enabled state.
 */
#include "battle/units/standins/GameTouchColliderStandIn.h"

engine::Ref<GameTouchCollider> GameTouchCollider::Create(engine::Transform* parent) {
  auto obj = engine::GameObject::Create(parent != nullptr ? parent->gameObject()->name() : "GameTouchCollider");
  if (parent != nullptr) obj->transform()->SetParent(parent, false);
  auto touch = obj->AddComponent<GameTouchCollider>();
  touch->m_collider = obj->AddComponent<engine::CircleCollider2D>();
  return touch;
}

// Shifts z by the change alone: base 2 to 5 adds 3, and setting 5 again adds nothing.
void GameTouchCollider::SetBaseDepth(float depth) {
  engine::Vector3 p = transform()->localPosition();
  p.z += depth - m_baseDepth;
  transform()->SetLocalPosition(p);
  m_baseDepth = depth;
}

void GameTouchCollider::SetActiveCollider(bool on) {
  if (m_collider != nullptr) m_collider->SetEnabled(on);
}
