#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace pav::api {

// Cancellation of one API call: the owner keeps the source, the call watches the token.
// A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancellationRequested() const { return state_ && state_->cancelled; }
  // Runs fn once when cancellation is asked for (at once when it already was). Answers an id
  // for Unregister, 0 when fn ran at once or can never run.
  std::uint64_t Register(std::function<void()> fn) const;
  void Unregister(std::uint64_t id) const;

 private:
  friend class CancellationSource;
  struct State {
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::function<void()>> callbacks;
  };
  explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<CancellationToken::State>()) {}

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->cancelled; }
  // Runs the registered callbacks once, in the order they came.
  void Cancel();

 private:
  std::shared_ptr<CancellationToken::State> state_;
};

inline std::uint64_t CancellationToken::Register(std::function<void()> fn) const {
  if (!state_) return 0;
  if (state_->cancelled) {
    fn();
    return 0;
  }
  const auto id = state_->nextId++;
  state_->callbacks.emplace(id, std::move(fn));
  return id;
}

inline void CancellationToken::Unregister(std::uint64_t id) const {
  if (state_) state_->callbacks.erase(id);
}

inline void CancellationSource::Cancel() {
  if (state_->cancelled) return;
  state_->cancelled = true;
  auto callbacks = std::move(state_->callbacks);
  state_->callbacks.clear();
  for (auto& [id, fn] : callbacks) fn();
}

}  // namespace pav::api
