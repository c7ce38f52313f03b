#include "boot/title/TrackingService.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace {

struct TrackedEvents {
  std::vector<std::string> events;
};

std::vector<std::string>& Events() { return engine::ResettableStatic<TrackedEvents>().events; }

void Send(std::string event) {
  engine::Debug::Log("analytics: " + event + " (no analytics installed; kept locally)");
  Events().push_back(std::move(event));
}

}  // namespace

void TrackingService::SendTutorialSkipEvent() { Send("tutorial_skip"); }

void TrackingService::SendTutorialCompletionEvent(int tutorialProgress) {
  Send("tutorial_completion:" + std::to_string(tutorialProgress));
}

const std::vector<std::string>& TrackingService::SentEvents() { return Events(); }
