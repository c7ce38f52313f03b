#pragma once

#include <functional>

namespace engine {

// Callbacks from platform services are posted here and run at EarlyUpdate of a later frame. Each
// thread that runs a loop of its own has its own queue: Post fills the calling thread's.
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
