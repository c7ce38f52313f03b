#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Wait.h"

namespace engine {

// Work that completes on a later frame: scene loads, asset loads, bundle downloads. A routine
// can yield it (as a shared pointer) to wait for it. Completion callbacks run once, on the main
// thread; one added after completion runs at once.
class AsyncOperation : public CustomYieldInstruction, public std::enable_shared_from_this<AsyncOperation> {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // When false, a scene load stops at progress 0.9 until it is set back to true.
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool v) { allowActivation_ = v; }
  // Empty on success; the reason when the operation could not do its work (it still completes).
  const std::string& error() const { return error_; }
  void OnCompleted(std::function<void(AsyncOperation&)> fn);

  bool keepWaiting() override { return !done_; }

  // For the facility that runs the operation.
  void SetProgress(float p) { progress_ = p; }
  void Finish(std::string error = {});

 private:
  float progress_ = 0.f;
  bool done_ = false;
  bool allowActivation_ = true;
  std::string error_;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace engine
