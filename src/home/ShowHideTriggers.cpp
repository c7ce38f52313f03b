/*
 * Builds an animator controller with two triggers and no states from JSON, and fires those
 * triggers by name, so the names in the JSON and in Send must match.
 */
#include "home/ShowHideTriggers.h"

#include "engine/core/Debug.h"

std::shared_ptr<const engine::AnimatorController> ShowHideTriggers::Controller() {
  static const char* kJson =
      R"({"name": "ShowHide", "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],)"
      R"( "layers": [{"states": []}]})";
  std::string error;
  std::shared_ptr<const engine::AnimatorController> controller = engine::AnimatorController::Parse(kJson, &error);
  if (controller == nullptr) engine::Debug::LogError("home: the show-hide animator cannot be made: " + error);
  return controller;
}

void ShowHideTriggers::Send(const engine::Ref<engine::Animator>& animator, bool show) {
  const char* trigger = show ? "Show" : "Hide";
  // Recorded even without an animator: the list tells what was asked for.
  m_sent.emplace_back(trigger);
  if (animator != nullptr) animator->SetTrigger(trigger);
}
