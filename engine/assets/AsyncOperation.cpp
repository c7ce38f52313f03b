#include "engine/assets/AsyncOperation.h"

#include "engine/core/StaticReset.h"

#include <utility>

namespace engine {
namespace {

struct Pending {
  std::shared_ptr<AsyncOperation> operation;
  std::function<void()> work;
};

std::vector<Pending>& PendingQueue() {
  static std::vector<Pending>* queue = [] {
    auto* q = new std::vector<Pending>();
    RegisterStaticReset([q] { q->clear(); });
    return q;
  }();
  return *queue;
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (done_) {
    callback(*this);
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AsyncOperation::CompleteNextFrame(std::function<void()> work) {
  AssetOperations::Queue(shared_from_this(), std::move(work));
}

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : callbacks) callback(*this);
}

void AssetOperations::Queue(std::shared_ptr<AsyncOperation> operation, std::function<void()> work) {
  PendingQueue().push_back({std::move(operation), std::move(work)});
}

void AssetOperations::Update() {
  // Operations queued while this frame's ones complete wait for the next frame.
  std::vector<Pending> now = std::move(PendingQueue());
  PendingQueue().clear();
  for (auto& pending : now) {
    if (pending.work) pending.work();
    pending.operation->Complete();
  }
}

std::size_t AssetOperations::PendingCount() { return PendingQueue().size(); }

}  // namespace engine
