#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/TriggerReceiver2D.h"
#include "ui/input/InputTrigger.h"

// The touch-picking collider of a battle object: a child object named after its parent, whose
// input trigger reports taps, presses and long presses under that name. A picked-up collider
// lies in front of everything else for hit tests.
class GameTouchCollider : public engine::Behaviour, public engine::TriggerReceiver2D {
 public:
  static constexpr float PickUpAdjustDepth = -200.f;
  static constexpr const char* DefaultName = "GameTouchCollider";

  template <class TCollider>
  static engine::Ref<GameTouchCollider> Create(engine::Transform* parent) {
    engine::Ref<GameTouchCollider> touch = CreateObject(parent);
    touch->mTouchCollider = touch->gameObject()->template AddComponent<TCollider>();
    touch->AddInputTrigger();
    return touch;
  }

  void SetActiveCollider(bool active);
  void EnableLongClick();
  bool IsLongClickEnabled() const { return m_isLongClick; }
  void EnableLongClickMove();
  void SetLongClickTime(float seconds, bool unscaled);
  void SetBaseDepth(float depth);
  float BaseDepth() const { return mBaseDepth; }
  void PickUp();
  void DropOff();
  engine::Ref<engine::Collider2D> GetTouchCollider() const { return mTouchCollider; }
  engine::Ref<InputTrigger> GetInputTrigger() const { return mInputTrigger; }
  void SetOnTriggerCollider(std::function<void(engine::GameObject&)> function) {
    ExecOnTriggerCollider = std::move(function);
  }

  void OnTriggerEnter2D(engine::Collider2D* other) override;

  std::function<void(engine::GameObject&)> ExecOnTriggerCollider;

 private:
  static engine::Ref<GameTouchCollider> CreateObject(engine::Transform* parent);
  void AddInputTrigger();
  void SetLocalDepth(float depth);

  engine::Ref<engine::Collider2D> mTouchCollider;
  engine::Ref<InputTrigger> mInputTrigger;
  float mBaseDepth = 0.f;
  bool m_isLongClick = false;
};
