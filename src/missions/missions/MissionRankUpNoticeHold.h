#pragma once

#include "account/states/RankUpNoticeHold.h"

// Holds the mission toasts at a rank-up until they are restarted (RestartNotification).
class MissionRankUpNoticeHold : public IRankUpNoticeHold {
 public:
  void HoldForRankUp() override;
};
