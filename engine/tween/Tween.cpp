/*
 * Runs timed callbacks that carry a value from start to end over many frames. Start checks the
 * owner and appends a TweenState to a per-thread list; Tick, a player loop system in the Update
 * phase, advances the entries, calls their callbacks and drops those that are over. A handle
 * shares the same TweenState, so Cancel, Pause and Resume just set flags that Tick reads, and
 * progress can still be asked after the list has let the tween go.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/CoreInternal.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"

namespace engine {
namespace detail {

struct TweenState {
  Ref<Object> owner;
  float duration = 0.f;
  TweenOptions options;
  double elapsed = 0;
  int startFrame = 0;
  bool paused = false;
  bool over = false;  // finished, cancelled or ended with its owner
  std::function<void(float)> apply;
  std::function<void()> onComplete;

  bool ownerAlive() const {
    const Object* o = owner.get();
    // A requested destroy already counts as dead, so the tween ends at the request and not when
    // the object goes away.
    return o && !o->IsDestroyRequested();
  }
  bool live() const { return !over && ownerAlive(); }
};

}  // namespace detail

namespace {

using detail::TweenState;

constexpr const char* kSystemName = "engine.tween";

struct RunningTweens {
  std::vector<std::shared_ptr<TweenState>> tweens;
};
std::vector<std::shared_ptr<TweenState>>& Raw() { return ThreadStatic<RunningTweens>().tweens; }

void Tick() {
  const int frame = Time::frameCount();
  // Iterating over a copy also keeps the loop valid when a callback adds to the list or clears it.
  const auto list = Raw();  // tweens made by a callback start next frame
  for (const auto& st : list) {
    // An earlier callback in this same pass may have cancelled this one.
    if (st->over) continue;
    if (!st->ownerAlive()) {
      st->over = true;
      continue;
    }
    if (st->paused || st->startFrame == frame) continue;
    st->elapsed += st->options.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const double run = st->elapsed - st->options.delay;
    if (run < 0) continue;
    // A zero duration lands here, so the division below never sees 0.
    const bool done = !(st->duration > 0.f) || run >= st->duration;
    if (done) {
      // Set before the callbacks run, so the handle is already inactive inside them.
      st->over = true;
      detail::Guarded([&] { st->apply(1.f); });
      // The last step may have destroyed the owner, so it is asked again before completion.
      if (st->ownerAlive() && st->onComplete) detail::Guarded([&] { st->onComplete(); });
    } else {
      const float t = static_cast<float>(run / st->duration);
      detail::Guarded([&] { st->apply(EaseValue(st->options.ease, t)); });
    }
  }
  std::erase_if(Raw(), [](const std::shared_ptr<TweenState>& s) {
    if (s->live()) return false;
    // Handles may outlive the tween; what the callbacks hold is let go now.
    s->over = true;
    s->apply = nullptr;
    s->onComplete = nullptr;
    return true;
  });
}

std::vector<std::shared_ptr<TweenState>>& T() {
  static thread_local bool registered = false;
  if (!registered) {
    registered = true;
    RegisterStaticReset([] { Raw().clear(); });
  }
  // Looked up on each call and not just once, so Tick is added again if the loop no longer has it.
  if (!PlayerLoop::HasSystem(kSystemName)) PlayerLoop::AddSystem(LoopPhase::Update, kSystemName, Tick);
  return Raw();
}

}  // namespace

float EaseValue(Ease ease, float t) {
  t = t > 0.f ? (t < 1.f ? t : 1.f) : 0.f;  // NaN becomes 0
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    // The halves meet at 0.5: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 - 0.125 =
    // 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
  }
  return t;
}

TweenHandle Tween::Start(const Ref<Object>& owner, float duration, std::function<void(float)> apply,
                         std::function<void()> onComplete, TweenOptions options) {
  auto& list = T();
  if (!owner || owner->IsDestroyRequested()) {
    Debug::LogError("Tween: the owner is missing or being destroyed; the tween does not start");
    return {};
  }
  auto st = std::make_shared<TweenState>();
  st->owner = owner;
  // NaN, infinite and negative durations become 0, which finishes at the first step after the
  // delay.
  st->duration = duration > 0.f && std::isfinite(duration) ? duration : 0.f;
  options.delay = options.delay > 0.f && std::isfinite(options.delay) ? options.delay : 0.f;
  st->options = options;
  st->startFrame = Time::frameCount();
  st->apply = std::move(apply);
  st->onComplete = std::move(onComplete);
  list.push_back(st);
  return TweenHandle(st);
}

int Tween::ActiveCount() {
  int n = 0;
  for (const auto& s : T())
    if (s->live()) ++n;
  return n;
}

void Tween::CancelAll(const Ref<Object>& owner) {
  // Entries are flagged and not erased, so a callback may call this during Tick.
  for (const auto& s : T())
    if (s->owner.key() == owner.key()) s->over = true;
}

void TweenHandle::Cancel() {
  if (s_) s_->over = true;
}
void TweenHandle::Pause() {
  if (s_) s_->paused = true;
}
void TweenHandle::Resume() {
  if (s_) s_->paused = false;
}
bool TweenHandle::isActive() const {
  const auto& s = s_;
  return s && s->live();
}
bool TweenHandle::isPaused() const {
  const auto& s = s_;
  return s && s->live() && s->paused;
}
float TweenHandle::progress() const {
  const auto& s = s_;
  if (!s) return 0.f;
  if (!(s->duration > 0.f)) return s->over ? 1.f : 0.f;
  // The delay does not count: with delay 0.5, duration 1 and 0.75 s elapsed the result is 0.25,
  // and before the delay is over it is 0.
  const double run = std::clamp((s->elapsed - s->options.delay) / s->duration, 0.0, 1.0);
  return static_cast<float>(run);
}

}  // namespace engine
