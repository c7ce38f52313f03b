/*
 * Sends a request through the access manager and yields until one of its callbacks marks the
 * shared outcome as ended or the task completes.
 */
#include "boot/ServerRequestWait.h"

#include <utility>

#include "engine/core/Debug.h"
#include "server/access/ServerAccessManager.h"

engine::Routine QueueServerRequest(ServerRequestSender send, std::shared_ptr<ServerRequestOutcome> outcome,
                                   std::string who) {
  engine::Ref<ServerAccessManager> manager = ServerAccessManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError(who + ": no server access manager; the request is not sent");
    outcome->ended = true;
    co_return;
  }
  // Both callbacks hold the outcome by shared pointer, so an answer that comes after this routine
  // was dropped still has somewhere to write.
  ServerAccessManager::Handle task = send(
      *manager,
      [outcome](std::shared_ptr<ServerData::ResponseDataBase> holder) {
        outcome->ok = true;
        outcome->holder = std::move(holder);
        outcome->ended = true;
      },
      [outcome](std::exception_ptr) { outcome->ended = true; });
  // The wait loop dereferences the handle, so an empty one must leave here.
  if (!task.has_value()) {
    engine::Debug::LogWarning(who + ": the access manager refused the request");
    outcome->ended = true;
    co_return;
  }
  while (!outcome->ended && !task->IsCompleted()) co_yield nullptr;
}
