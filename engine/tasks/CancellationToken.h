#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

// Thrown into a task whose wait was cancelled.
class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancelState {
  bool canceled = false;
  std::size_t lastId = 0;
  std::vector<std::pair<std::size_t, std::function<void()>>> callbacks;
};
}  // namespace detail

class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  // Removes the callback (no effect after cancellation).
  void Dispose();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<detail::CancelState> s, std::size_t id) : s_(std::move(s)), id_(id) {}
  std::weak_ptr<detail::CancelState> s_;
  std::size_t id_ = 0;
};

// A view of a cancellation source; the default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const { return s_ && s_->canceled; }
  bool CanBeCanceled() const { return static_cast<bool>(s_); }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
  }
  // Runs fn on cancellation (at once when already cancelled).
  CancellationRegistration Register(std::function<void()> fn) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : s_(std::move(s)) {}
  std::shared_ptr<detail::CancelState> s_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : s_(std::make_shared<detail::CancelState>()) {}
  CancellationToken Token() const { return CancellationToken(s_); }
  bool IsCancellationRequested() const { return s_->canceled; }
  // Runs the registered callbacks once; later calls do nothing.
  void Cancel();

 private:
  std::shared_ptr<detail::CancelState> s_;
};

}  // namespace engine
