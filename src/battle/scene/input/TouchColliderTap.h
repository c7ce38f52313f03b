#pragma once

#include "battle/core/system/GameTouchCollider.h"
#include "engine/core/Component.h"

class InputTrigger;

// The battle input's side of a touch collider: an input trigger on the collider's object, which
// reports its taps, presses and long presses to the input manager under the object's name.
class TouchColliderTap : public GameTouchCollider::Tap {
 public:
  explicit TouchColliderTap(GameTouchCollider& collider);

  // Names it as the calling thread's maker of the colliders' taps.
  static void Install();
  // The trigger on a collider's object; none when it was made without the input.
  static engine::Ref<InputTrigger> TriggerOf(const GameTouchCollider& collider);

  void EnableLongClick() override;
  void EnableLongClickMove() override;
  void SetLongClickTime(float seconds, bool unscaled) override;

 private:
  engine::Ref<InputTrigger> mInputTrigger;
};
