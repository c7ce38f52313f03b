/*
 * Drives awaitable main-thread tasks: it polls their player-loop waits once per pass, passes
 * results to awaiters and frees suspended frames on reset. A LoopAwaiter queues itself here and
 * its frame is resumed when the wait ends or its token is cancelled. An epoch number ties recorded
 * continuations to the current run, so handles to frames freed by a reset are never resumed.
 */
#include "engine/tasks/Task.h"

#include "engine/core/CoreInternal.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {
namespace {

// The awaiter lives inside the suspended frame, so the pointer holds only until that frame is
// resumed or destroyed.
struct Waiter {
  LoopAwaiter* awaiter;
  std::coroutine_handle<> frame;
};

struct TaskRuntime {
  TaskFrameNode* head = nullptr;
  std::uint64_t epoch = 1;
  std::vector<Waiter> waiters;
};

TaskRuntime& R() { return CoreStatic<TaskRuntime>(); }

}  // namespace

void LinkTaskFrame(TaskFrameNode* n) {
  auto& r = R();
  n->next = r.head;
  if (r.head) r.head->prev = n;
  r.head = n;
}

void UnlinkTaskFrame(TaskFrameNode* n) {
  auto& r = R();
  if (n->prev) n->prev->next = n->next;
  if (n->next) n->next->prev = n->prev;
  if (r.head == n) r.head = n->next;
  n->prev = n->next = nullptr;
}

std::uint64_t TaskEpoch() { return R().epoch; }

void TaskStateBase::Fail(std::exception_ptr e) {
  error = e;
  try {
    // Rethrowing is how the exception's type is found; a cancellation is flagged so that it is not
    // logged as a failure.
    std::rethrow_exception(e);
  } catch (const OperationCanceledException&) {
    canceled = true;
  } catch (...) {
  }
}

void TaskStateBase::Complete() {
  // Set before anything resumes, so code run below already sees the task as completed.
  done = true;
  if (forgotten && error && !canceled) Debug::LogException(error);
  auto conts = std::move(continuations);
  continuations.clear();
  auto cbs = std::move(callbacks);
  callbacks.clear();
  const std::uint64_t epoch = TaskEpoch();
  for (auto& [h, e] : conts)
    if (e == epoch) h.resume();
  for (auto& cb : cbs) Guarded(cb);
}

void ForgetState(const std::shared_ptr<TaskStateBase>& s) {
  if (s->forgotten) return;
  s->forgotten = true;
  // Logs a failure that came before Forget; Complete logs one that comes after, so it is reported
  // once.
  if (s->done && s->error && !s->canceled) Debug::LogException(s->error);
}

void LoopAwaiter::await_suspend(std::coroutine_handle<> h) { R().waiters.push_back({this, h}); }

void ResumeTasksAfterUpdate() {
  auto& r = R();
  struct TaskWaiterSpares : SpareLists<Waiter> {};
  auto& spares = ThreadStatic<TaskWaiterSpares>();
  LentList<Waiter> lentCurrent(spares);
  LentList<Waiter> lentKeep(spares);
  auto& current = lentCurrent.Get();
  current.swap(r.waiters);
  auto& keep = lentKeep.Get();
  const std::uint64_t epoch = r.epoch;
  for (auto& w : current) {
    // The reset destroyed the frames that the remaining entries point to.
    if (r.epoch != epoch) return;  // a reset ran inside a task
    // Cancellation is tested first, so it wins over a condition met in the same frame. The flag
    // makes await_resume throw.
    if (w.awaiter->token.IsCancellationRequested()) {
      w.awaiter->canceled = true;
      w.frame.resume();
    } else if (w.awaiter->spec.Satisfied()) {
      w.frame.resume();
    } else {
      keep.push_back(w);
    }
  }
  keep.insert(keep.end(), r.waiters.begin(), r.waiters.end());
  r.waiters.swap(keep);
}

int WaitingTaskCount() { return static_cast<int>(R().waiters.size()); }

void ResetTasks() {
  auto& r = R();
  r.waiters.clear();
  // The epoch moves before frames are destroyed, as destructors of their locals may complete other
  // tasks whose awaiters must not resume.
  ++r.epoch;                               // continuations recorded so far are never resumed
  while (r.head) r.head->frame.destroy();  // the promise unlinks itself
}

}  // namespace detail

namespace {
detail::LoopAwaiter Make(detail::WaitSpec spec, CancellationToken token) {
  detail::LoopAwaiter a;
  a.spec = std::move(spec);
  a.token = std::move(token);
  return a;
}
}  // namespace

detail::LoopAwaiter NextFrameAsync(CancellationToken token) { return Make(detail::WaitSpec::NextFrame(), token); }

// The deadline counts from this call, not from the co_await.
detail::LoopAwaiter DelayAsync(float seconds, bool realtime, CancellationToken token) {
  return Make(detail::WaitSpec::Seconds(seconds, realtime), token);
}

detail::LoopAwaiter WaitUntilAsync(std::function<bool()> condition, CancellationToken token) {
  detail::WaitSpec s;
  s.kind = detail::WaitSpec::Kind::Until;
  s.pred = std::move(condition);
  return Make(std::move(s), token);
}

detail::LoopAwaiter WaitWhileAsync(std::function<bool()> condition, CancellationToken token) {
  detail::WaitSpec s;
  s.kind = detail::WaitSpec::Kind::While;
  s.pred = std::move(condition);
  return Make(std::move(s), token);
}

Task<void> RunTask(std::function<Task<void>()> fn) { co_await fn(); }

Task<void> WhenAll(std::vector<Task<void>> tasks) {
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      co_await t;
    } catch (...) {
      // First means first in the list, not in time: if task 2 fails early and task 0 later, task
      // 0's error is rethrown.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace engine
