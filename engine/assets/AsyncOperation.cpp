/*
 * Queues asset operations and, on each Update, runs their work and finishes them in the order they
 * were queued.
 */
#include "engine/assets/AsyncOperation.h"

#include "engine/core/StaticReset.h"

#include <utility>

namespace engine {
namespace {

struct Pending {
  std::shared_ptr<AsyncOperation> operation;
  std::function<void()> work;
};

struct PendingAssetOperations {
  std::vector<Pending> queue;
};
std::vector<Pending>& PendingQueue() { return ResettableStatic<PendingAssetOperations>().queue; }

}  // namespace

// The operation must not be null, since Update calls Finish on it; work may be empty.
void AssetOperations::CompleteNextFrame(std::shared_ptr<AsyncOperation> operation, std::function<void()> work) {
  PendingQueue().push_back({std::move(operation), std::move(work)});
}

void AssetOperations::Update() {
  // Operations queued while this frame's ones complete wait for the next frame.
  std::vector<Pending> now = std::move(PendingQueue());
  PendingQueue().clear();
  // Looping over the local vector lets work queue more operations without invalidating the
  // iteration.
  for (auto& pending : now) {
    if (pending.work) pending.work();
    pending.operation->Finish();
  }
}

std::size_t AssetOperations::PendingCount() { return PendingQueue().size(); }

}  // namespace engine
