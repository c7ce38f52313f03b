/*
 * Carries the pickers' requests to the server through the request queue. Callers get the service
 * from UnitPickServices::Server, yield the routine it returns, and read their Answer once that
 * routine has ended. Both requests share UnitPickQueue, which waits for the queue and then copies
 * its typed result into the caller's record.
 */
#include "unit/pick/UnitPickServer.h"

#include <utility>

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/QueuedRequest.h"
#include "server/access/ServerAccessManager.h"

namespace {

// Stands in when no service is bound: its routines end at once and leave the answer untouched.
class NoUnitPickServer : public IUnitPickServer {
 public:
  engine::Routine UpdateLendUnits(std::vector<int>, Answer) override { co_return; }
  engine::Routine UpdateHomePrefs(Answer) override { co_return; }
};

// The queue's answer record wants a typed data pointer.
struct UnitPickTypedAnswer {
  bool ok = false;
  std::shared_ptr<ServerData::ResponseDataBase> data;
};

engine::Routine UnitPickQueue(queued_request::Send<ServerData::ResponseDataBase> send, IUnitPickServer::Answer answer,
                              const char* who) {
  auto typed = std::make_shared<UnitPickTypedAnswer>();
  engine::Routine queued = queued_request::Queue<ServerData::ResponseDataBase>(std::move(send), typed, who);
  co_yield std::move(queued);
  // A null answer is allowed; the request is still sent and its result dropped.
  if (answer != nullptr) {
    answer->ok = typed->ok;
    answer->data = typed->data;
  }
}

}  // namespace

IUnitPickServer& UnitPickServices::Server() {
  if (auto bound = ServiceLocator::Find<IUnitPickServer>()) return *bound;
  engine::Debug::LogError(std::string("no ") + IUnitPickServer::kServiceName + " bound");
  static NoUnitPickServer none;
  return none;
}

engine::Routine UnitPickServerRequests::UpdateLendUnits(std::vector<int> invIds, Answer answer) {
  // The ids are copied into the send function, so they stay as they were at the call.
  queued_request::Send<ServerData::ResponseDataBase> send = [invIds](ServerAccessManager& m, auto ok, auto err) {
    return m.UpdateLendUnits(invIds, std::move(ok), std::move(err));
  };
  return UnitPickQueue(std::move(send), std::move(answer), "lend units");
}

engine::Routine UnitPickServerRequests::UpdateHomePrefs(Answer answer) {
  // HomePrefs is read when the send function runs, not when the routine is created.
  queued_request::Send<ServerData::ResponseDataBase> send = [](ServerAccessManager& m, auto ok, auto err) {
    return m.UpdatePrefs(UserData::Instance()->HomePrefs, std::move(ok), std::move(err));
  };
  return UnitPickQueue(std::move(send), std::move(answer), "my-page units");
}
