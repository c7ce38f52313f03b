#include "server/access/services/MissionNotificationManager.h"

#include "engine/core/StaticReset.h"

namespace {

bool& StopFlag() {
  static bool* flag = [] {
    static bool value = false;
    engine::RegisterStaticReset([] { value = false; });
    return &value;
  }();
  return *flag;
}

}  // namespace

bool MissionNotificationManager::IsStop() { return StopFlag(); }
void MissionNotificationManager::SetStop(bool stop) { StopFlag() = stop; }
