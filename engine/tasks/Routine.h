#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/Wait.h"

namespace engine {

class Behaviour;
class Routine;

// Things a routine can yield.
struct NextFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// A handle to a started routine. Yielding it waits until that routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle& o) const { return !s_.owner_before(o.s_) && !o.s_.owner_before(s_); }
  const std::weak_ptr<detail::RoutineState>& state() const { return s_; }  // engine use

 private:
  friend class Behaviour;
  friend struct detail::WaitSpec;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : s_(std::move(s)) {}
  std::weak_ptr<detail::RoutineState> s_;
};

// A step-wise coroutine hosted by a Behaviour (see Behaviour::StartRoutine). Its body yields:
//   co_yield nullptr / NextFrame{}          the next frame, after Update
//   co_yield WaitForSeconds{s}              s seconds of scaled time
//   co_yield WaitForSecondsRealtime{s}      s seconds of real time
//   co_yield WaitForFixedUpdate{}           after the next fixed step
//   co_yield WaitForEndOfFrame{}            the end of this frame
//   co_yield WaitUntil{f} / WaitWhile{f}    polled each frame
//   co_yield std::make_shared<MyWait>()     a CustomYieldInstruction
//   co_yield OtherRoutine()                 runs it in place; resumes here the moment it ends
//   co_yield handle                         waits until another started routine has ended
class Routine {
 public:
  struct promise_type {
    detail::WaitSpec wait;
    std::coroutine_handle<promise_type> child;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { return Set(detail::WaitSpec::NextFrame()); }
    std::suspend_always yield_value(NextFrame) { return Set(detail::WaitSpec::NextFrame()); }
    std::suspend_always yield_value(WaitForSeconds w) { return Set(detail::WaitSpec::Seconds(w.seconds, false)); }
    std::suspend_always yield_value(WaitForSecondsRealtime w) { return Set(detail::WaitSpec::Seconds(w.seconds, true)); }
    std::suspend_always yield_value(WaitForFixedUpdate) { return SetKind(detail::WaitSpec::Kind::FixedStep); }
    std::suspend_always yield_value(WaitForEndOfFrame) { return SetKind(detail::WaitSpec::Kind::EndOfFrame); }
    std::suspend_always yield_value(WaitUntil w) {
      detail::WaitSpec s;
      s.kind = detail::WaitSpec::Kind::Until;
      s.pred = std::move(w.condition);
      return Set(std::move(s));
    }
    std::suspend_always yield_value(WaitWhile w) {
      detail::WaitSpec s;
      s.kind = detail::WaitSpec::Kind::While;
      s.pred = std::move(w.condition);
      return Set(std::move(s));
    }
    template <class W, class = std::enable_if_t<std::is_base_of_v<CustomYieldInstruction, W>>>
    std::suspend_always yield_value(std::shared_ptr<W> w) {
      detail::WaitSpec s;
      s.kind = detail::WaitSpec::Kind::Custom;
      s.custom = std::move(w);
      return Set(std::move(s));
    }
    std::suspend_always yield_value(const RoutineHandle& h);
    std::suspend_always yield_value(Routine&& r) {
      child = std::exchange(r.h_, {});
      return SetKind(detail::WaitSpec::Kind::Nested);
    }

   private:
    std::suspend_always Set(detail::WaitSpec s) {
      wait = std::move(s);
      return {};
    }
    std::suspend_always SetKind(detail::WaitSpec::Kind k) {
      wait = {};
      wait.kind = k;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  friend class Behaviour;
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

namespace detail {

// A running routine: a stack of coroutine frames (nested routines on top) and its current wait.
struct RoutineState {
  std::vector<Routine::Handle> stack;
  WaitSpec wait;
  Behaviour* host = nullptr;
  bool running = false;  // inside resume
  bool stopped = false;
  bool finished = false;
  // Told of the failure that ended the routine, after it was logged (see StartRoutine).
  std::function<void(std::exception_ptr)> onFailure;
  ~RoutineState();
  void DestroyFrames();
};

struct HostAccess {
  static void Remove(Behaviour* host, RoutineState* s);
};

// Runs the routine until its next wait; schedules it or ends it.
void Advance(const std::shared_ptr<RoutineState>& s);

// Player loop entry points.
void ResumeRoutinesAfterUpdate();
void ResumeRoutinesAfterFixedStep();
void ResumeRoutinesAtEndOfFrame();
int ScheduledRoutineCount();
void ResetRoutines();

}  // namespace detail
}  // namespace engine
