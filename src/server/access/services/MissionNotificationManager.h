#pragma once

// The mission notices' pause switch: set while a quest result is being reported, so that no
// notice shows over the result screens. A small stand-in until the missions screens own it.
class MissionNotificationManager {
 public:
  static bool IsStop();
  static void SetStop(bool stop);
};
