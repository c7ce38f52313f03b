#include "engine/core/StaticReset.h"

#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The thread that started the program: taken on the first call, which comes at the latest from
// this unit's own initialisation below, so on the main thread whatever order the units start in.
std::thread::id MainThreadId() {
  static const std::thread::id id = std::this_thread::get_id();
  return id;
}
[[maybe_unused]] const bool kStaticsMainThreadTaken = (MainThreadId(), true);

struct OwnedStatic {
  void** slot;
  void (*free)(void*);
};

struct ThreadStatics {
  std::vector<std::function<void()>> resets;
  std::vector<OwnedStatic> owned;
};

// The one owner of a thread's states. When a worker ends, its resets run first, so what its world
// still holds (objects owned by their slots, task frames) is let go while every state is in place;
// then its states go, newest first; a state made meanwhile (by another's destructor) is freed in
// turn.
struct ThreadStaticsOwner {
  ThreadStatics* statics = nullptr;
  ~ThreadStaticsOwner() {
    if (statics == nullptr || std::this_thread::get_id() == MainThreadId()) return;
    for (std::size_t i = statics->resets.size(); i > 0; --i) statics->resets[i - 1]();
    while (!statics->owned.empty()) {
      const OwnedStatic last = statics->owned.back();
      statics->owned.pop_back();
      void* state = *last.slot;
      *last.slot = nullptr;
      if (state != nullptr) last.free(state);
    }
    delete statics;
    statics = nullptr;
  }
};

thread_local ThreadStaticsOwner tThreadStatics;
// The main thread's, reachable for as long as the program runs.
ThreadStatics* gMainThreadStatics = nullptr;

ThreadStatics& Mine() {
  if (tThreadStatics.statics == nullptr) [[unlikely]] {
    tThreadStatics.statics = new ThreadStatics();
    if (std::this_thread::get_id() == MainThreadId()) gMainThreadStatics = tThreadStatics.statics;
  }
  return *tThreadStatics.statics;
}

}  // namespace

void RegisterStaticReset(std::function<void()> reset) { Mine().resets.push_back(std::move(reset)); }

void ResetAllStatics() {
  auto& resets = Mine().resets;
  // A reset may register further resets; index rather than iterate.
  for (std::size_t i = resets.size(); i > 0; --i) resets[i - 1]();
}

namespace detail {

void OwnThreadStatic(void** slot, void (*free)(void*)) { Mine().owned.push_back(OwnedStatic{slot, free}); }

}  // namespace detail
}  // namespace engine
