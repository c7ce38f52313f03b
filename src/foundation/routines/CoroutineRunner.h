#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tasks/Routine.h"

// Runs a step-wise task bound to an owner component: the task ends as soon as the owner is
// disabled or destroyed. Without an owner it runs on a hidden host that survives scene loads.
// Keeps the first failure instead of passing it on.
class CoroutineRunner : public std::enable_shared_from_this<CoroutineRunner> {
 public:
  // None for an empty task; otherwise a runner whose task has already taken its first step.
  static std::shared_ptr<CoroutineRunner> Run(engine::Routine task);
  // Bound to `owner`. An owner that is gone, disabled or inactive runs nothing: the runner
  // answers not running at once.
  static std::shared_ptr<CoroutineRunner> Run(engine::Routine task, engine::Ref<engine::Behaviour> owner);

  // From Run until the task ends, fails, is cut off by its owner or is disposed.
  bool IsRunning() const;
  // The failure that ended the task, or null.
  std::exception_ptr Error() const { return m_state->error; }

  // Waits a frame at a time while the task runs; then hands a recorded error to onError.
  engine::Routine WaitForComplete(std::function<void(std::exception_ptr)> onError = nullptr);

  // Stops the task at once.
  void Dispose();

  CoroutineRunner(const CoroutineRunner&) = delete;
  CoroutineRunner& operator=(const CoroutineRunner&) = delete;

 private:
  struct State {
    std::exception_ptr error;
  };
  CoroutineRunner() = default;
  static std::shared_ptr<CoroutineRunner> Start(engine::Routine task, engine::Ref<engine::Behaviour> host);
  static engine::Routine Wait(std::shared_ptr<CoroutineRunner> self, std::function<void(std::exception_ptr)> onError);

  std::shared_ptr<State> m_state = std::make_shared<State>();
  engine::Ref<engine::Behaviour> m_host;
  engine::RoutineHandle m_subscription;
};
