/*
 * Forwards each call of the notices interface to the mission notification manager and keeps no
 * state, so the stop and exclude flags live there alone.
 */
#include "missions/missions/MissionNoticesService.h"

#include "missions/missions/MissionNotificationManager.h"

void MissionNoticesService::Setup() { MissionNotificationManager::Instance()->Setup(); }

void MissionNoticesService::SetStop(bool stop) { MissionNotificationManager::SetStop(stop); }

void MissionNoticesService::SetExclude(bool exclude) { MissionNotificationManager::SetExclude(exclude); }

void MissionNoticesService::Restart() { MissionNotificationManager::RestartNotification(); }
