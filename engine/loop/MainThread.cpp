/*
 * Holds posted callbacks until a later frame by passing them through two lists. Post fills ready,
 * MainThreadBeginFrame moves that to due, and Deliver runs what is due, so a callback posted
 * during a frame waits for the next one.
 */
#include "engine/loop/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/CoreInternal.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> ready;  // posted since the current frame began
  std::vector<std::function<void()>> due;    // posted before it; delivered at EarlyUpdate
};

Queue& Q() { return detail::CoreStatic<Queue>(); }

}  // namespace

void MainThread::Post(std::function<void()> fn) {
  if (!fn) return;
  auto& q = Q();
  std::lock_guard lock(q.mutex);
  q.ready.push_back(std::move(fn));
}

int MainThread::PendingCount() {
  auto& q = Q();
  std::lock_guard lock(q.mutex);
  return static_cast<int>(q.ready.size() + q.due.size());
}

void MainThread::Deliver() {
  auto& q = Q();
  // The callbacks run from a local list with the mutex released: one that calls Post would
  // otherwise lock the same non-recursive mutex again.
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(q.mutex);
    batch.swap(q.due);
  }
  for (auto& fn : batch) detail::Guarded(fn);
}

namespace detail {
void MainThreadBeginFrame() {
  auto& q = Q();
  std::lock_guard lock(q.mutex);
  // Appends, so callbacks still undelivered from an earlier frame stay ahead of newer ones.
  q.due.insert(q.due.end(), std::make_move_iterator(q.ready.begin()), std::make_move_iterator(q.ready.end()));
  q.ready.clear();
}

void ResetMainThread() {
  auto& q = Q();
  std::lock_guard lock(q.mutex);
  q.ready.clear();
  q.due.clear();
}
}  // namespace detail

}  // namespace engine
