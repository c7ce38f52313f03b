/*
 * Stops the mission notifications at a rank-up through MissionNotificationManager's static stop
 * switch.
 */
#include "missions/missions/MissionRankUpNoticeHold.h"

#include "missions/missions/MissionNotificationManager.h"

void MissionRankUpNoticeHold::HoldForRankUp() { MissionNotificationManager::SetStop(true); }
