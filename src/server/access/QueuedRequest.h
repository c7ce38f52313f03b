#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/tasks/Routine.h"
#include "server/access/ServerAccessManager.h"

// One access-manager request as a routine that ends when the request has ended either way:
// answered (the answer's ok and data set), failed, or dropped unsent. An error alone does not end
// it: the error dialog may still send the request again, and that answer is the caller's.
namespace queued_request {

template <class T>
using Send = std::function<ServerAccessManager::Handle(ServerAccessManager&, std::function<void(std::shared_ptr<T>)>,
                                                       ServerAccessManager::ErrorCallback)>;

// AnswerPtr points at a record with `bool ok` and `std::shared_ptr<T> data`.
template <class T, class AnswerPtr>
engine::Routine Queue(Send<T> send, AnswerPtr answer, std::string who) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError(who + ": no server access manager; the request is not sent");
    co_return;
  }
  auto ended = std::make_shared<bool>(false);
  ServerAccessManager::Handle task = send(
      *access,
      [answer, ended](std::shared_ptr<T> data) {
        answer->ok = true;
        answer->data = std::move(data);
        *ended = true;
      },
      [](std::exception_ptr) {});
  if (!task.has_value()) co_return;
  while (!*ended && !task->IsCompleted()) co_yield nullptr;
}

}  // namespace queued_request
