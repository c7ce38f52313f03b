#include "engine/platform/OnlineServices.h"

#include <stdexcept>

#include "engine/core/StaticReset.h"
#include "engine/loop/MainThread.h"

namespace engine::platform {

namespace {
struct ServicesState {
  OnlineServices::State state = OnlineServices::State::Uninitialized;
  std::string environment;
  std::optional<std::string> failure;
  int generation = 0;
};
ServicesState& S() { return ResettableStatic<ServicesState>(); }
}  // namespace

Task<void> OnlineServices::Initialize(const std::string& environment) {
  TaskCompletionSource<void> done;
  ServicesState& s = S();
  s.state = State::Initializing;
  s.environment = environment;
  const int generation = ++s.generation;
  MainThread::Post([done, generation]() mutable {
    ServicesState& now = S();
    if (now.generation != generation) return;
    if (now.failure) {
      now.state = State::Uninitialized;
      done.TrySetException(std::make_exception_ptr(std::runtime_error(*now.failure)));
      return;
    }
    now.state = State::Initialized;
    done.TrySetResult();
  });
  return done.Task();
}

OnlineServices::State OnlineServices::GetState() { return S().state; }
const std::string& OnlineServices::Environment() { return S().environment; }
void OnlineServices::SetInitializationFailure(std::optional<std::string> message) { S().failure = std::move(message); }

}  // namespace engine::platform
