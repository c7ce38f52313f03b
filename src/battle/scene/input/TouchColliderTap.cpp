/*
 * Puts an input trigger on a touch collider's object and passes the long-press settings on to it.
 * Install has to run before a collider is created, because the maker it registers is what gives
 * the collider its tap. TriggerOf keeps no table of its own: it looks the trigger up on the
 * collider's object.
 */
#include "battle/scene/input/TouchColliderTap.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "ui/input/InputTrigger.h"

TouchColliderTap::TouchColliderTap(GameTouchCollider& collider)
    : mInputTrigger(collider.gameObject()->AddComponent<InputTrigger>()) {
  // Two pointers, so that a second finger reaches the input layer (pinch) instead of vanishing.
  mInputTrigger->SetReceptionPointerCounter(2);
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
  // Without a trigger the setting is dropped, as in the two methods below.
  if (mInputTrigger != nullptr) mInputTrigger->EnableLongClick();
}

void TouchColliderTap::EnableLongClickMove() {
  if (mInputTrigger != nullptr) mInputTrigger->EnableLongClickMove();
}

void TouchColliderTap::SetLongClickTime(float seconds, bool unscaled) {
  if (mInputTrigger != nullptr) mInputTrigger->SetLongClickTime(seconds, unscaled);
}
