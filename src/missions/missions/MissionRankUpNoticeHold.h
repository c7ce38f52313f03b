#pragma once

#include "account/states/RankUpNoticeHold.h"
#include "missions/missions/MissionNotificationManager.h"

// Holds the mission toasts at a rank-up until they are restarted (RestartNotification).
class MissionRankUpNoticeHold : public IRankUpNoticeHold {
 public:
  void HoldForRankUp() override { MissionNotificationManager::SetStop(true); }
};
