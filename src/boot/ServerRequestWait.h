#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tasks/Routine.h"
#include "server/access/ServerAccessTypes.h"

// How one queued request ended, for the routine that waits on it.
struct ServerRequestOutcome {
  bool ended = false;
  bool ok = false;
  std::shared_ptr<ServerData::ResponseDataBase> holder;
};

using ServerRequestSender =
    std::function<ServerAccess::Handle(ServerAccessManager&, ServerAccess::OnBase, ServerAccess::ErrorCallback)>;

// Queues one typed request on the access manager and waits until it ends either way. Without a
// manager, or when it refuses the request, it ends at once unsuccessful (logged with `who`).
engine::Routine QueueServerRequest(ServerRequestSender send, std::shared_ptr<ServerRequestOutcome> outcome, std::string who);
