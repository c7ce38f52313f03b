#pragma once

#include <string>
#include <vector>

// The analytics events of the title. No analytics implementation is installed in this client:
// each event is logged and kept in order, so tests and the run can tell what would have been sent.
class TrackingService {
 public:
  static void SendTutorialSkipEvent();
  static void SendTutorialCompletionEvent(int tutorialProgress);
  static void SendLevelAchievedEvent(int level);

  // Every event sent since the last reset, as "name" or "name:value".
  static const std::vector<std::string>& SentEvents();
};
