#include "home/HomeServer.h"

#include <utility>

#include "account/mirror/UserData.h"
#include "boot/ServerRequestWait.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/MicroMaintenance.h"
#include "server/access/ServerAccessManager.h"

namespace {

// Answers every request as failed, so a home entry without a server stops where it should.
class NoHomeServer : public IHomeServer {
 public:
  void VisitHome() override {}
  // Ends at once without writing, so the failure is simply the ok value the caller passed in.
  engine::Routine UpdateMicroMaintenance(Outcome) override { co_return; }
  engine::Routine TryGetShopSpecialFavors(Outcome) override { co_return; }
  engine::Routine GetPeriodPage(std::string, std::optional<std::string>, Outcome) override { co_return; }
  engine::Routine GetPresents(Outcome) override { co_return; }
  engine::Routine GetFollowerPage(std::optional<std::string>, Outcome) override { co_return; }
};

// Waits for a queued base-answer request and copies its outcome.
engine::Routine Base(ServerRequestSender send, IHomeServer::Outcome outcome, std::string who) {
  // The queued request writes here, and the values are copied only after the yield below has
  // ended.
  auto raw = std::make_shared<ServerRequestOutcome>();
  engine::Routine queued = QueueServerRequest(std::move(send), raw, who);
  co_yield std::move(queued);
  outcome->ok = raw->ok;
  // A success without a holder still counts as ok but leaves token and periods as they were.
  if (raw->ok && raw->holder != nullptr) {
    // A missing token becomes an empty string. The page methods test has_value(), so an empty
    // string passed back to them would still count as a token.
    outcome->nextToken = raw->holder->sequenceToken.value_or("");
    if (raw->holder->periods.has_value()) outcome->periods = *raw->holder->periods;
  }
}

}  // namespace

IHomeServer& HomeServices::Server() {
  // Looked up on every call, so a server bound later is used from then on.
  if (auto bound = ServiceLocator::Find<IHomeServer>()) return *bound;
  // Static, so the returned reference stays valid; it holds no state and can be shared.
  static NoHomeServer none;
  return none;
}

void HomeServerRequests::VisitHome() {
  // Nothing is awaited or reported; without an access manager the visit is skipped.
  if (engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance()) access->VisitlHome(nullptr, nullptr, true);
}

engine::Routine HomeServerRequests::UpdateMicroMaintenance(Outcome outcome) {
  // Callbacks may come after this routine was cut off, so they hold the flag themselves.
  auto failed = std::make_shared<bool>(false);
  engine::Task<void> task = MicroMaintenance::Instance()->Update([failed] { *failed = true; });
  while (!task.IsCompleted()) co_yield nullptr;
  // Success means that the error callback did not run before the task completed.
  outcome->ok = !*failed;
}

engine::Routine HomeServerRequests::TryGetShopSpecialFavors(Outcome outcome) {
  // Shared with the callback for the same reason as in UpdateMicroMaintenance.
  auto failed = std::make_shared<bool>(false);
  // Held in a local first: a temporary routine with captures does not outlive a co_yield here.
  engine::Routine fetch = UserData::Instance()->ServerAccessTryGetShopSpecialFavors(false, [failed] { *failed = true; });
  co_yield std::move(fetch);
  outcome->ok = !*failed;
}

engine::Routine HomeServerRequests::GetPeriodPage(std::string rangeName, std::optional<std::string> token, Outcome outcome) {
  // Captures copies, because the request is queued and may be sent after this call has moved on.
  // With a token the range name is ignored; without one it is sent as a list of one name.
  ServerRequestSender send = [token, rangeName](ServerAccessManager& m, ServerAccessManager::OnBase ok,
                                                ServerAccessManager::ErrorCallback err) {
    return token.has_value() ? m.GetPeriodByToken(*token, std::move(ok), std::move(err))
                             : m.GetPeriod({rangeName}, std::move(ok), std::move(err));
  };
  engine::Routine page = Base(std::move(send), outcome, "home: the period list");
  co_yield std::move(page);
}

// Does not go through Base, since its answer has its own type and is reduced to a count.
engine::Routine HomeServerRequests::GetPresents(Outcome outcome) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("home: no server access manager; the present box is not asked");
    co_return;
  }
  // Set by either callback. The wait below also stops when the task completes, so a task that ends
  // without a callback cannot hold the routine forever.
  auto ended = std::make_shared<bool>(false);
  ServerAccessManager::Handle task = access->GetPresents(
      "main", 1, 2,
      [outcome, ended](std::shared_ptr<ServerData::GetPresentsResponseData> answer) {
        outcome->ok = true;
        // A null answer or one without items is a success with count 0, not a failure.
        outcome->count = answer != nullptr && answer->items.has_value() ? static_cast<int>(answer->items->size()) : 0;
        *ended = true;
      },
      [ended](std::exception_ptr) { *ended = true; });
  // Without a handle there is no task to wait for, and the outcome is left as it came.
  if (!task.has_value()) co_return;
  while (!*ended && !task->IsCompleted()) co_yield nullptr;
}

engine::Routine HomeServerRequests::GetFollowerPage(std::optional<std::string> token, Outcome outcome) {
  // Chooses between first and following page by the token, as GetPeriodPage does, but needs no
  // range.
  ServerRequestSender send = [token](ServerAccessManager& m, ServerAccessManager::OnBase ok,
                                     ServerAccessManager::ErrorCallback err) {
    return token.has_value() ? m.GetFollowerFriendsByToken(*token, std::move(ok), std::move(err))
                             : m.GetFollowerFriends(std::move(ok), std::move(err));
  };
  engine::Routine page = Base(std::move(send), outcome, "home: the follower list");
  co_yield std::move(page);
}
