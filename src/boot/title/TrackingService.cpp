#include "boot/title/TrackingService.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace {

std::vector<std::string>& Events() {
  static std::vector<std::string>* events = [] {
    auto* e = new std::vector<std::string>();
    engine::RegisterStaticReset([e] { e->clear(); });
    return e;
  }();
  return *events;
}

void Send(std::string event) {
  engine::Debug::Log("analytics: " + event + " (no analytics installed; kept locally)");
  Events().push_back(std::move(event));
}

}  // namespace

void TrackingService::SendTutorialSkipEvent() { Send("tutorial_skip"); }

void TrackingService::SendTutorialCompletionEvent(int tutorialProgress) {
  Send("tutorial_completion:" + std::to_string(tutorialProgress));
}

void TrackingService::SendLevelAchievedEvent(int level) { Send("level_achieved:" + std::to_string(level)); }

const std::vector<std::string>& TrackingService::SentEvents() { return Events(); }
