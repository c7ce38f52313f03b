#pragma once

// The mission notices' switches: the stop flag holds the notices (set while a quest result is
// being reported, so that no notice shows over the result screens, and through the home-entry
// login bonus); the exclude flag keeps the notifier from announcing while the missions are
// fetched afresh. A small stand-in until the missions screens own the notices.
class MissionNotificationManager {
 public:
  static bool IsStop();
  static void SetStop(bool stop);
  static void SetStopNotification(bool isActive) { SetStop(isActive); }
  static void RestartNotification() { SetStop(false); }
  static bool IsExclude();
  static void SetExclude(bool isActive);
};
