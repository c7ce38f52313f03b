#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Wait.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Every suspended task frame is linked here so a world reset can free frames nobody will resume.
struct TaskFrameNode {
  TaskFrameNode* prev = nullptr;
  TaskFrameNode* next = nullptr;
  std::coroutine_handle<> frame;
};
void LinkTaskFrame(TaskFrameNode* n);
void UnlinkTaskFrame(TaskFrameNode* n);
std::uint64_t TaskEpoch();

struct TaskStateBase {
  bool done = false;
  bool canceled = false;
  bool forgotten = false;
  std::exception_ptr error;
  std::vector<std::pair<std::coroutine_handle<>, std::uint64_t>> continuations;
  std::vector<std::function<void()>> callbacks;

  void Fail(std::exception_ptr e);
  void Complete();  // resumes awaiters and runs callbacks
  void Await(std::coroutine_handle<> h) { continuations.emplace_back(h, TaskEpoch()); }
  void RethrowIfFailed() const {
    if (error) std::rethrow_exception(error);
  }
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class Promise>
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  void await_suspend(std::coroutine_handle<Promise> h) noexcept {
    auto state = h.promise().state;
    h.destroy();  // the frame is not needed once the result is in the shared state
    state->Complete();
  }
  void await_resume() noexcept {}
};

template <class T, class Promise>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  TaskFrameNode node;

  TaskPromiseBase() {
    node.frame = std::coroutine_handle<Promise>::from_promise(static_cast<Promise&>(*this));
    LinkTaskFrame(&node);
  }
  ~TaskPromiseBase() { UnlinkTaskFrame(&node); }
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->Fail(std::current_exception()); }
};

// Awaiting a wait of the player loop (frame, delay, condition).
struct LoopAwaiter {
  WaitSpec spec;
  CancellationToken token;
  bool canceled = false;

  bool await_ready() {
    if (token.IsCancellationRequested()) canceled = true;
    return canceled;
  }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const {
    if (canceled) throw OperationCanceledException();
  }
};

void ResumeTasksAfterUpdate();
int WaitingTaskCount();
void ResetTasks();  // drops waits and frees every suspended task frame

}  // namespace detail

// An awaitable main-thread task. A coroutine returning Task<T> starts running at once and runs
// until its first wait; the Task is a shared handle to its outcome. Exceptions reach whoever
// awaits it; a task ended by cancellation ends with OperationCanceledException.
template <class T>
class Task {
 public:
  struct promise_type : detail::TaskPromiseBase<T, promise_type> {
    Task get_return_object() { return Task(this->state); }
    template <class U>
    void return_value(U&& v) {
      this->state->value.emplace(std::forward<U>(v));
    }
  };

  Task() = default;
  static Task FromResult(T v) {
    auto s = std::make_shared<detail::TaskState<T>>();
    s->value.emplace(std::move(v));
    s->done = true;
    return Task(s);
  }
  static Task FromException(std::exception_ptr e) {
    auto s = std::make_shared<detail::TaskState<T>>();
    s->Fail(e);
    s->done = true;
    return Task(s);
  }

  bool valid() const { return static_cast<bool>(s_); }
  bool IsCompleted() const { return s_ && s_->done; }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !s_->error; }
  bool IsFaulted() const { return IsCompleted() && s_->error && !s_->canceled; }
  bool IsCanceled() const { return IsCompleted() && s_->canceled; }
  std::exception_ptr Exception() const { return s_ ? s_->error : nullptr; }

  // The result; rethrows the task's exception; throws std::logic_error while it runs.
  T GetResult() const {
    if (!IsCompleted()) throw std::logic_error("Task is not completed");
    s_->RethrowIfFailed();
    return *s_->value;
  }
  // Runs fn when the task completes (at once when it already has).
  void OnCompleted(std::function<void()> fn) const {
    if (!s_) return;
    if (s_->done)
      fn();
    else
      s_->callbacks.push_back(std::move(fn));
  }
  // Nobody awaits it: a failure (other than cancellation) is logged.
  void Forget() const;

  auto operator co_await() const {
    struct Awaiter {
      std::shared_ptr<detail::TaskState<T>> s;
      bool await_ready() const { return s->done; }
      void await_suspend(std::coroutine_handle<> h) { s->Await(h); }
      T await_resume() {
        s->RethrowIfFailed();
        if constexpr (std::is_copy_constructible_v<T>)
          return *s->value;
        else
          return std::move(*s->value);
      }
    };
    if (!s_) throw std::logic_error("awaiting an empty Task");
    return Awaiter{s_};
  }

 private:
  template <class>
  friend class TaskCompletionSource;
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : s_(std::move(s)) {}
  std::shared_ptr<detail::TaskState<T>> s_;
};

template <>
class Task<void> {
 public:
  struct promise_type : detail::TaskPromiseBase<void, promise_type> {
    Task get_return_object() { return Task(this->state); }
    void return_void() {}
  };

  Task() = default;
  static Task CompletedTask() {
    auto s = std::make_shared<detail::TaskState<void>>();
    s->done = true;
    return Task(s);
  }
  static Task FromException(std::exception_ptr e) {
    auto s = std::make_shared<detail::TaskState<void>>();
    s->Fail(e);
    s->done = true;
    return Task(s);
  }

  bool valid() const { return static_cast<bool>(s_); }
  bool IsCompleted() const { return s_ && s_->done; }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !s_->error; }
  bool IsFaulted() const { return IsCompleted() && s_->error && !s_->canceled; }
  bool IsCanceled() const { return IsCompleted() && s_->canceled; }
  std::exception_ptr Exception() const { return s_ ? s_->error : nullptr; }
  void GetResult() const {
    if (!IsCompleted()) throw std::logic_error("Task is not completed");
    s_->RethrowIfFailed();
  }
  void OnCompleted(std::function<void()> fn) const {
    if (!s_) return;
    if (s_->done)
      fn();
    else
      s_->callbacks.push_back(std::move(fn));
  }
  void Forget() const;

  auto operator co_await() const {
    struct Awaiter {
      std::shared_ptr<detail::TaskState<void>> s;
      bool await_ready() const { return s->done; }
      void await_suspend(std::coroutine_handle<> h) { s->Await(h); }
      void await_resume() { s->RethrowIfFailed(); }
    };
    if (!s_) throw std::logic_error("awaiting an empty Task");
    return Awaiter{s_};
  }

 private:
  template <class>
  friend class TaskCompletionSource;
  explicit Task(std::shared_ptr<detail::TaskState<void>> s) : s_(std::move(s)) {}
  std::shared_ptr<detail::TaskState<void>> s_;
};

namespace detail {
void ForgetState(const std::shared_ptr<TaskStateBase>& s);
}
template <class T>
void Task<T>::Forget() const {
  if (s_) detail::ForgetState(s_);
}
inline void Task<void>::Forget() const {
  if (s_) detail::ForgetState(s_);
}

// A task completed from plain code (callbacks of platform services, the network).
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : s_(std::make_shared<detail::TaskState<T>>()) {}
  engine::Task<T> Task() const { return engine::Task<T>(s_); }

  template <class U = T, class V, class = std::enable_if_t<!std::is_void_v<U>>>
  bool TrySetResult(V&& v) {
    if (s_->done) return false;
    s_->value.emplace(std::forward<V>(v));
    s_->Complete();
    return true;
  }
  template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
  bool TrySetResult() {
    if (s_->done) return false;
    s_->Complete();
    return true;
  }
  bool TrySetException(std::exception_ptr e) {
    if (s_->done) return false;
    s_->Fail(e);
    s_->Complete();
    return true;
  }
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

 private:
  std::shared_ptr<detail::TaskState<T>> s_;
};

// Waits of the player loop, for tasks. Each throws OperationCanceledException when the token is
// cancelled (checked once per frame).
detail::LoopAwaiter NextFrameAsync(CancellationToken token = {});
detail::LoopAwaiter DelayAsync(float seconds, bool realtime = false, CancellationToken token = {});
detail::LoopAwaiter WaitUntilAsync(std::function<bool()> condition, CancellationToken token = {});
detail::LoopAwaiter WaitWhileAsync(std::function<bool()> condition, CancellationToken token = {});

// Starts fn's task keeping fn alive for the whole run (a lambda's captures live as long as the
// task), so lambdas with captures are safe to start this way.
Task<void> RunTask(std::function<Task<void>()> fn);

// Completes when every task has completed; rethrows the first failure after all are done.
Task<void> WhenAll(std::vector<Task<void>> tasks);
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<T> results;
  std::exception_ptr first;
  results.reserve(tasks.size());
  for (auto& t : tasks) {
    try {
      results.push_back(co_await t);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  co_return results;
}

}  // namespace engine
