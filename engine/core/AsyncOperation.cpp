/*
 * Completes an operation and passes it to its callbacks, which wait in a list until Finish.
 */
#include "engine/core/AsyncOperation.h"

#include <utility>

#include "engine/core/CoreInternal.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
  if (!fn) return;
  if (done_)
    fn(*this);
  else
    completed_.push_back(std::move(fn));
}

void AsyncOperation::Finish(std::string error) {
  if (done_) return;
  error_ = std::move(error);
  if (error_.empty()) progress_ = 1.f;
  done_ = true;
  // The list is moved out before the walk, so a callback may add another: done_ is already set,
  // and the new one runs at once.
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& cb : callbacks) detail::Guarded([&] { cb(*this); });
}

}  // namespace engine
