#include "battle/scene/input/TouchColliderTap.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "ui/input/InputTrigger.h"

TouchColliderTap::TouchColliderTap(GameTouchCollider& collider)
    : m_trigger(collider.gameObject()->AddComponent<InputTrigger>()) {
  // Two pointers, so that a second finger reaches the input layer (pinch) instead of vanishing.
  m_trigger->SetReceptionPointerCounter(2);
}

void TouchColliderTap::Install() {
  GameTouchCollider::SetTapMaker([](GameTouchCollider& collider) -> std::unique_ptr<GameTouchCollider::Tap> {
    return std::make_unique<TouchColliderTap>(collider);
  });
}

engine::Ref<InputTrigger> TouchColliderTap::TriggerOf(const GameTouchCollider& collider) {
  return collider.gameObject()->GetComponent<InputTrigger>();
}

void TouchColliderTap::EnableLongClick() {
  if (m_trigger != nullptr) m_trigger->EnableLongClick();
}

void TouchColliderTap::EnableLongClickMove() {
  if (m_trigger != nullptr) m_trigger->EnableLongClickMove();
}

void TouchColliderTap::SetLongClickTime(float seconds, bool unscaled) {
  if (m_trigger != nullptr) m_trigger->SetLongClickTime(seconds, unscaled);
}
