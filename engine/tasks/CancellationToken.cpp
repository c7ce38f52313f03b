#include "engine/tasks/CancellationToken.h"

#include "engine/core/CoreInternal.h"

namespace engine {

void CancellationRegistration::Dispose() {
  if (auto s = s_.lock()) std::erase_if(s->callbacks, [&](const auto& p) { return p.first == id_; });
  id_ = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
  if (!s_ || !fn) return {};
  if (s_->canceled) {
    detail::Guarded(fn);
    return {};
  }
  const std::size_t id = ++s_->lastId;
  s_->callbacks.emplace_back(id, std::move(fn));
  return CancellationRegistration(s_, id);
}

void CancellationTokenSource::Cancel() {
  if (s_->canceled) return;
  s_->canceled = true;
  auto callbacks = std::move(s_->callbacks);
  s_->callbacks.clear();
  for (auto& [id, fn] : callbacks) detail::Guarded(fn);
}

}  // namespace engine
