#pragma once

#include <functional>

namespace engine {

// Callbacks from platform services are posted here and run on the main thread at EarlyUpdate of
// a later frame. Post may be called from any thread.
class MainThread {
 public:
  static void Post(std::function<void()> fn);
  static int PendingCount();
  static void Deliver();  // the player loop calls this at EarlyUpdate
};

namespace detail {
void MainThreadBeginFrame();
}

}  // namespace engine
