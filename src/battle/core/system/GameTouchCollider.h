#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/TriggerReceiver2D.h"

// The touch-picking collider of a battle object: a child object named after its parent. The
// battle's input makes it tappable as it is made (its taps, presses and long presses are reported
// under that name). A picked-up collider lies in front of everything else for hit tests.
class GameTouchCollider : public engine::Behaviour, public engine::TriggerReceiver2D {
 public:
  static constexpr float PickUpAdjustDepth = -200.f;
  static constexpr const char* DefaultName = "GameTouchCollider";

  // What makes a collider tappable, made by the battle's input for each new collider.
  class Tap {
   public:
    virtual ~Tap() = default;
    virtual void EnableLongClick() = 0;
    virtual void EnableLongClickMove() = 0;
    virtual void SetLongClickTime(float seconds, bool unscaled) = 0;
  };
  using TapMaker = std::function<std::unique_ptr<Tap>(GameTouchCollider&)>;
  // The calling thread's maker; without one a collider only hits and no tap reaches the input.
  static void SetTapMaker(TapMaker maker) { Named().maker = std::move(maker); }
  static bool HasTapMaker() { return static_cast<bool>(Named().maker); }

  template <class TCollider>
  static engine::Ref<GameTouchCollider> Create(engine::Transform* parent) {
    engine::Ref<GameTouchCollider> touch = CreateObject(parent);
    touch->mTouchCollider = touch->gameObject()->template AddComponent<TCollider>();
    touch->MakeTap();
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
  bool IsTappable() const { return m_tap != nullptr; }
  void SetOnTriggerCollider(std::function<void(engine::GameObject&)> function) {
    ExecOnTriggerCollider = std::move(function);
  }

  void OnTriggerEnter2D(engine::Collider2D* other) override;

  std::function<void(engine::GameObject&)> ExecOnTriggerCollider;

 private:
  // Kept across resets of the statics, as the scene names it at each start.
  struct NamedTapMaker {
    TapMaker maker;
  };
  static NamedTapMaker& Named() { return engine::ThreadStatic<NamedTapMaker>(); }

  static engine::Ref<GameTouchCollider> CreateObject(engine::Transform* parent);
  void MakeTap();
  void SetLocalDepth(float depth);

  engine::Ref<engine::Collider2D> mTouchCollider;
  std::unique_ptr<Tap> m_tap;
  float mBaseDepth = 0.f;
  bool m_isLongClick = false;
};
