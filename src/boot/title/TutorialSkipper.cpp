/*
 * Sends the tutorial skip through the access manager and holds the analytics events back in the
 * success callback, so a request that is refused or fails reports nothing. The returned handle
 * lets the caller follow the request.
 */
#include "boot/title/TutorialSkipper.h"

#include "account/analytics/TrackingService.h"
#include "engine/core/Debug.h"
#include "server/access/ServerAccessManager.h"

ServerAccessManager::Handle TutorialSkipper::Skip() {
  engine::Ref<ServerAccessManager> manager = ServerAccessManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("tutorial skip: no server access manager; the skip is not sent");
    return std::nullopt;
  }
  ServerAccessManager::Handle task = manager->SkipTutorial(
      [](std::shared_ptr<ServerData::ResponseDataBase>) {
        TrackingService::SendTutorialSkipEvent();
        TrackingService::SendTutorialCompletionEvent(TutorialEndProgress);
      },
      nullptr);
  if (!task.has_value()) engine::Debug::LogWarning("tutorial skip: the access manager refused the request");
  return task;
}
