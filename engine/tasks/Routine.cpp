/*
 * Runs step-wise coroutines for a Behaviour: each is resumed until it yields, then parked until
 * its wait is over. StartRoutine wraps the coroutine in a shared RoutineState and calls Advance,
 * which steps it and puts it in one of three queues chosen by the wait kind. The Resume functions
 * drain those queues back into Advance. Stopping marks the state but leaves it queued, and the
 * next pass drops it. A state that is inside resume keeps its frames until Advance has control
 * again.
 */
#include "engine/tasks/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/CoreInternal.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {
namespace {

// Waits end this close to their time, so float frame times that sum to the wait end it.
constexpr double kTimeSlack = 1e-6;

struct Queues {
  std::vector<std::shared_ptr<RoutineState>> update;
  std::vector<std::shared_ptr<RoutineState>> fixed;
  std::vector<std::shared_ptr<RoutineState>> endOfFrame;
};

Queues& Q() { return CoreStatic<Queues>(); }

void Schedule(const std::shared_ptr<RoutineState>& s) {
  auto& q = Q();
  switch (s->wait.kind) {
    case WaitSpec::Kind::FixedStep: q.fixed.push_back(s); break;
    case WaitSpec::Kind::EndOfFrame: q.endOfFrame.push_back(s); break;
    default: q.update.push_back(s); break;
  }
}

// The host is already null when a stop or a reset detached the routine, and then there is no list
// to edit.
void Unhost(RoutineState* s) {
  if (Behaviour* host = s->host) {
    s->host = nullptr;
    HostAccess::Remove(host, s);
  }
}

bool Dead(const std::shared_ptr<RoutineState>& s) { return s->stopped || s->finished; }

}  // namespace

WaitSpec WaitSpec::NextFrame() {
  WaitSpec w;
  w.kind = Kind::NextFrame;
  // A yield in frame 7 stores 7, so the pass after Update of frame 7 still waits (7 > 7 is false)
  // and frame 8 resumes.
  w.frame = Time::frameCount();
  return w;
}

WaitSpec WaitSpec::Seconds(double seconds, bool realtime) {
  WaitSpec w;
  w.kind = realtime ? Kind::RealTime : Kind::ScaledTime;
  // The deadline is fixed here, not counted down: 0.5 s asked at time 10.0 gives 10.5.
  w.target = (realtime ? Time::realtimeSinceStartupAsDouble() : Time::frameTime()) + seconds;
  return w;
}

bool WaitSpec::Satisfied() const {
  try {
    switch (kind) {
      case Kind::NextFrame: return Time::frameCount() > frame;
      case Kind::ScaledTime: return Time::frameTime() + kTimeSlack >= target;
      case Kind::RealTime: return Time::realtimeSinceStartupAsDouble() + kTimeSlack >= target;
      case Kind::Until: return !pred || pred();
      case Kind::While: return !pred || !pred();
      case Kind::Custom: return !custom || !custom->keepWaiting();
      case Kind::Routine: {
        // An expired or empty handle counts as an ended routine, so waiting on it cannot hang.
        auto s = routine.lock();
        return !s || Dead(s);
      }
      case Kind::Nested:
      case Kind::FixedStep:
      case Kind::EndOfFrame: return true;
    }
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
  return true;  // a failing condition ends the wait rather than spinning forever
}

RoutineState::~RoutineState() { DestroyFrames(); }

void RoutineState::DestroyFrames() {
  // The stack is emptied first, so a local's destructor that gets back here finds nothing to
  // destroy twice. Frames go innermost first, as a nested routine may refer to its caller's
  // locals.
  auto frames = std::move(stack);
  stack.clear();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) it->destroy();
}

void Advance(const std::shared_ptr<RoutineState>& s) {
  if (Dead(s)) return;
  s->running = true;
  bool failed = false;
  std::exception_ptr error;
  while (!s->stack.empty()) {
    Routine::Handle h = s->stack.back();
    h.resume();
    // The body may have stopped its own routine during resume; its frames are still intact and are
    // freed below.
    if (s->stopped) break;
    auto& p = h.promise();
    if (h.done()) {
      // A failure in a nested routine ends the whole stack; it is not rethrown into the routine
      // that yielded it.
      if (p.error) {
        Debug::LogException(p.error);
        error = p.error;
        failed = true;
        break;
      }
      h.destroy();
      s->stack.pop_back();
      continue;  // the caller of a nested routine resumes in the same step
    }
    if (p.wait.kind == WaitSpec::Kind::Nested) {
      // Yielding an empty Routine pushes nothing, so the same frame simply resumes at once.
      if (Routine::Handle child = std::exchange(p.child, {})) s->stack.push_back(child);
      continue;  // a nested routine's first step runs at once
    }
    s->wait = std::move(p.wait);
    s->running = false;
    Schedule(s);
    return;
  }
  s->running = false;
  if (s->stopped || failed) {
    s->stopped = true;
    s->DestroyFrames();
  } else {
    s->finished = true;
  }
  // The routine leaves its host before onFailure runs, so the callback no longer finds it among
  // the host's routines.
  Unhost(s.get());
  if (failed && s->onFailure) std::exchange(s->onFailure, {})(error);
}

namespace {
void ResumeQueue(std::vector<std::shared_ptr<RoutineState>>& queue, bool checkWait) {
  struct RoutineResumeSpares : SpareLists<std::shared_ptr<RoutineState>> {};
  auto& spares = ThreadStatic<RoutineResumeSpares>();
  LentList<std::shared_ptr<RoutineState>> lentCurrent(spares);
  LentList<std::shared_ptr<RoutineState>> lentKeep(spares);
  auto& current = lentCurrent.Get();
  // Taking the queue's contents leaves it empty for routines that yield again during the pass, so
  // none of them is resumed twice in one pass. With A, B, C queued and only B still waiting, the
  // next order is B, A, C.
  current.swap(queue);
  auto& keep = lentKeep.Get();
  for (auto& s : current) {
    if (Dead(s)) continue;
    if (!checkWait || s->wait.Satisfied())
      Advance(s);
    else
      keep.push_back(s);
  }
  // Routines that yielded during this pass wait behind the ones still waiting.
  keep.insert(keep.end(), queue.begin(), queue.end());
  queue.swap(keep);
}
}  // namespace

void ResumeRoutinesAfterUpdate() { ResumeQueue(Q().update, true); }
// Being in this queue or the end-of-frame one is the whole wait, so no condition is checked.
void ResumeRoutinesAfterFixedStep() { ResumeQueue(Q().fixed, false); }
void ResumeRoutinesAtEndOfFrame() { ResumeQueue(Q().endOfFrame, false); }

int ScheduledRoutineCount() {
  auto& q = Q();
  int n = 0;
  for (auto* v : {&q.update, &q.fixed, &q.endOfFrame})
    for (auto& s : *v)
      if (!Dead(s)) ++n;
  return n;
}

void ResetRoutines() {
  auto& q = Q();
  for (auto* v : {&q.update, &q.fixed, &q.endOfFrame}) {
    for (auto& s : *v) {
      s->stopped = true;
      s->host = nullptr;
      // A running frame cannot be destroyed from inside itself; Advance sees the stopped flag and
      // frees it.
      if (!s->running) s->DestroyFrames();
    }
    v->clear();
  }
}

void HostAccess::Remove(Behaviour* host, RoutineState* s) {
  std::erase_if(host->routines_, [&](const auto& p) { return p.get() == s; });
}

}  // namespace detail

std::suspend_always Routine::promise_type::yield_value(const RoutineHandle& h) {
  detail::WaitSpec s;
  s.kind = detail::WaitSpec::Kind::Routine;
  s.routine = h.state();
  return Set(std::move(s));
}

bool RoutineHandle::IsRunning() const {
  auto s = s_.lock();
  return s && !s->stopped && !s->finished;
}

// ---- Behaviour's routines ----

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutine(std::move(routine), nullptr); }

RoutineHandle Behaviour::StartRoutine(Routine routine, std::function<void(std::exception_ptr)> onFailure) {
  // On either early return the Routine parameter still owns its frame and destroys it, with the
  // body never entered.
  if (!routine.h_) return {};
  if (!isActiveAndEnabled()) {
    Debug::LogError("StartRoutine: '" + (gameObject() ? gameObject()->name() : std::string()) +
                    "' is not active and enabled; the routine was not started");
    return {};
  }
  auto s = std::make_shared<detail::RoutineState>();
  s->stack.push_back(std::exchange(routine.h_, {}));
  s->host = this;
  s->onFailure = std::move(onFailure);
  // Listed before the first step, so a body that stops its host's routines at once also reaches
  // itself.
  routines_.push_back(s);
  RoutineHandle handle{std::weak_ptr<detail::RoutineState>(s)};
  detail::Advance(s);
  return handle;
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  auto s = handle.s_.lock();
  // A handle from another host, or one whose routine has ended, is ignored.
  if (!s || s->host != this || s->stopped || s->finished) return;
  s->stopped = true;
  if (!s->running) s->DestroyFrames();
  s->host = nullptr;
  detail::HostAccess::Remove(this, s.get());
}

void Behaviour::StopAllRoutines() {
  // The list is detached first because destroying frames runs destructors, which may call back
  // into this Behaviour.
  auto all = std::move(routines_);
  routines_.clear();
  for (auto& s : all) {
    s->stopped = true;
    s->host = nullptr;
    if (!s->running) s->DestroyFrames();
  }
}

int Behaviour::RunningRoutineCount() const {
  return static_cast<int>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->stopped && !s->finished; }));
}

}  // namespace engine
