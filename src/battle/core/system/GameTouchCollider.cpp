/*
 * Builds a touch object under a parent and passes depth and long-press settings on to its
 * transform and its tap. Create adds the physics collider between CreateObject and MakeTap, so a
 * tap maker already finds it in place. Without a tap, only the long-click flag is kept.
 */
#include "battle/core/system/GameTouchCollider.h"

engine::Ref<GameTouchCollider> GameTouchCollider::CreateObject(engine::Transform* parent) {
  auto object = engine::GameObject::Create(parent != nullptr ? parent->gameObject()->name() : DefaultName);
  if (parent != nullptr) object->transform()->SetParent(parent, false);
  return object->AddComponent<GameTouchCollider>();
}

void GameTouchCollider::MakeTap() {
  if (const TapMaker& maker = Named().maker) m_tap = maker(*this);
}

void GameTouchCollider::SetActiveCollider(bool active) {
  if (mTouchCollider != nullptr) mTouchCollider->SetEnabled(active);
}

void GameTouchCollider::EnableLongClick() {
  m_isLongClick = true;
  if (m_tap != nullptr) m_tap->EnableLongClick();
}

void GameTouchCollider::EnableLongClickMove() {
  if (m_tap != nullptr) m_tap->EnableLongClickMove();
}

void GameTouchCollider::SetLongClickTime(float seconds, bool unscaled) {
  if (m_tap != nullptr) m_tap->SetLongClickTime(seconds, unscaled);
}

void GameTouchCollider::SetLocalDepth(float depth) {
  engine::Vector3 position = transform()->localPosition();
  position.z = depth;
  transform()->SetLocalPosition(position);
}

void GameTouchCollider::SetBaseDepth(float depth) {
  engine::Vector3 position = transform()->localPosition();
  // Moves by the change in base only, so an offset from it survives: z 5 with base 0 becomes 15
  // for base 10.
  position.z += depth - mBaseDepth;
  transform()->SetLocalPosition(position);
  mBaseDepth = depth;
}

// Sets z outright: with base 10 the collider goes to -190, and an offset from the base is lost.
void GameTouchCollider::PickUp() { SetLocalDepth(mBaseDepth + PickUpAdjustDepth); }

void GameTouchCollider::DropOff() { SetLocalDepth(mBaseDepth); }

void GameTouchCollider::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || !ExecOnTriggerCollider) return;
  ExecOnTriggerCollider(*other->gameObject());
}
