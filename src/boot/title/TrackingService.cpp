/*
 * Keeps the install flag, the start flag and the sent events in one resettable state shared by the
 * static methods. Events pass through Send, which logs and stores them whether or not tracking has
 * been installed or started.
 */
#include "boot/title/TrackingService.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace {

struct TrackingState {
  bool installed = false;
  bool started = false;
  std::vector<std::string> events;
};

TrackingState& State() { return engine::ResettableStatic<TrackingState>(); }

// The log line is built before the event is moved into the list; the other way round it would read
// a moved-from string.
void Send(std::string event) {
  engine::Debug::Log("analytics: " + event + " (no analytics installed; kept locally)");
  State().events.push_back(std::move(event));
}

}  // namespace

void TrackingService::CreateInstance(const std::string&, const std::string&, InstallAttributionReceiver*) {
  // The key and the receiver go to no SDK here; the key is never logged.
  State().installed = true;
  engine::Debug::Log("analytics: the no-op tracking is installed");
}

bool TrackingService::IsInstalled() { return State().installed; }

void TrackingService::Start() {
  if (!State().installed) {
    engine::Debug::LogWarning("analytics: no tracking is installed; nothing starts");
    return;
  }
  State().started = true;
}

bool TrackingService::IsStarted() { return State().started; }

void TrackingService::SendTutorialSkipEvent() { Send("tutorial_skip"); }

void TrackingService::SendTutorialCompletionEvent(int tutorialProgress) {
  Send("tutorial_completion:" + std::to_string(tutorialProgress));
}

void TrackingService::SendLevelAchievedEvent(int level) { Send("level_achieved:" + std::to_string(level)); }

// Refers to the live list, which later events extend; copy it to compare before and after.
const std::vector<std::string>& TrackingService::SentEvents() { return State().events; }
