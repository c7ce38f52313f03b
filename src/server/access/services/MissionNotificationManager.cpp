/*
 * Keeps both switches in one Notifications object held by engine::ResettableStatic, where stop and
 * exclude change independently of each other.
 */
#include "server/access/services/MissionNotificationManager.h"

#include "engine/core/StaticReset.h"

namespace {

struct Notifications {
  bool stopped = false;
  bool excluded = false;
};

// Gives a reference, so that IsStop and SetStop work on the same stored flag.
bool& StopFlag() { return engine::ResettableStatic<Notifications>().stopped; }

}  // namespace

bool MissionNotificationManager::IsStop() { return StopFlag(); }
void MissionNotificationManager::SetStop(bool stop) { StopFlag() = stop; }
bool MissionNotificationManager::IsExclude() { return engine::ResettableStatic<Notifications>().excluded; }
void MissionNotificationManager::SetExclude(bool isActive) { engine::ResettableStatic<Notifications>().excluded = isActive; }
