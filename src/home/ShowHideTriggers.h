#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

// Sends the "Show" and "Hide" triggers of a slide-in part's animator and keeps the list of what
// it sent, for the log and for tests to read.
class ShowHideTriggers {
 public:
  // A controller with the two triggers, for animators that a screen makes itself.
  static std::shared_ptr<const engine::AnimatorController> Controller();
  void Send(const engine::Ref<engine::Animator>& animator, bool show);
  const std::vector<std::string>& Sent() const { return m_sent; }

 private:
  std::vector<std::string> m_sent;
};
