#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace engine::platform {

// The engine vendor's online services that the device-store purchasing needs initialised. The
// initialisation completes on a later frame, or fails with a std::runtime_error when a failure
// is scripted.
class OnlineServices {
 public:
  enum class State : int { Uninitialized, Initializing, Initialized };

  static Task<void> Initialize(const std::string& environment);
  static State GetState();
  static const std::string& Environment();

  static void SetInitializationFailure(std::optional<std::string> message);
};

}  // namespace engine::platform
