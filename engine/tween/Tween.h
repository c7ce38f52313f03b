#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// The eased fraction for t in 0..1 (t outside is clamped).
float EaseValue(Ease ease, float t);

struct TweenOptions {
  float delay = 0.f;          // seconds before the value starts to move
  bool unscaledTime = false;  // on real frame time, unaffected by the time scale
  Ease ease = Ease::Linear;
};

namespace detail {
struct TweenState;
}

// A tween's handle: a finished, cancelled or owner-ended tween answers inactive.
class TweenHandle {
 public:
  TweenHandle() = default;
  // Ends the tween without its completion callback.
  void Cancel();
  void Pause();
  void Resume();
  bool isActive() const;
  bool isPaused() const;
  // Fraction of the duration run so far (before easing), 0..1.
  float progress() const;

 private:
  friend class Tween;
  explicit TweenHandle(std::shared_ptr<detail::TweenState> s) : s_(std::move(s)) {}
  std::shared_ptr<detail::TweenState> s_;
};

// Tweens of a float, a Vector2 or a Vector3, advanced once per frame (Update phase) from the frame
// after they are made. The step callback gets each new value; the last step gets exactly `to`,
// then the completion callback runs once. A tween ends silently when its owner is destroyed.
// A duration of 0 or less finishes at the first step after the delay.
class Tween {
 public:
  template <class T>
  static TweenHandle To(const Ref<Object>& owner, T from, T to, float duration,
                        std::type_identity_t<std::function<void(T)>> onStep, std::function<void()> onComplete = {},
                        TweenOptions options = {}) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>,
                  "tweens move a float, a Vector2 or a Vector3");
    auto apply = [from, to, step = std::move(onStep)](float t) {
      if (!step) return;
      if (t >= 1.f) {
        step(to);
      } else if constexpr (std::is_same_v<T, float>) {
        step(from + (to - from) * t);
      } else {
        step(T::LerpUnclamped(from, to, t));
      }
    };
    return Start(owner, duration, std::move(apply), std::move(onComplete), options);
  }

  // Tweens still running (or paused).
  static int ActiveCount();
  // Cancels every tween of an owner.
  static void CancelAll(const Ref<Object>& owner);

 private:
  static TweenHandle Start(const Ref<Object>& owner, float duration, std::function<void(float)> apply,
                           std::function<void()> onComplete, TweenOptions options);
};

}  // namespace engine
