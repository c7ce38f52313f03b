#pragma once

#include "engine/tasks/Routine.h"

enum class LoginState : int { CanStart = 0, Running = 1, Success = 2, Failure = 3 };

// One sign-in attempt: started once, it ends in Success or Failure.
class ILogin {
 public:
  virtual ~ILogin() = default;
  // Does nothing unless the state is CanStart.
  virtual engine::Routine Start() = 0;
  virtual LoginState State() const = 0;
};
