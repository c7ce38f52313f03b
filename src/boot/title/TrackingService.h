#pragma once

#include <string>
#include <vector>

class InstallAttributionReceiver;

// The analytics facade of the client. No analytics implementation is installed in this client:
// CreateInstance installs the no-op one, and each event is logged and kept in order, so tests and
// the run can tell what would have been sent.
class TrackingService {
 public:
  // Installs the no-op implementation as the process-wide service; the arguments are not used.
  static void CreateInstance(const std::string& devKey, const std::string& appId,
                             InstallAttributionReceiver* eventReceiver);
  static bool IsInstalled();
  // Starts the tracking of the installed implementation; logged when none is installed.
  static void Start();
  static bool IsStarted();

  static void SendTutorialSkipEvent();
  static void SendTutorialCompletionEvent(int tutorialProgress);
  static void SendLevelAchievedEvent(int level);

  // Every event sent since the last reset, as "name" or "name:value".
  static const std::vector<std::string>& SentEvents();
};
