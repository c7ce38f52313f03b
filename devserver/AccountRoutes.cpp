/*
 * Turns rows of method, path and handler into API routes for one account. A request runs the
 * desk's wait, then holds the lock across parsing, loading and the row's answer, so a handler's
 * read, change and save cannot interleave with another call on the same lock.
 */
#include "devserver/AccountRoutes.h"

#include <utility>

#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

ApiReply AnswerAccountCall(const AccountDesk& desk, const AccountHandler& answer, const ApiCall& call) {
  if (desk.wait) desk.wait();
  std::unique_lock<std::mutex> held;
  if (desk.lock != nullptr) held = std::unique_lock<std::mutex>(*desk.lock);
  const nlohmann::ordered_json request = nlohmann::ordered_json::parse(call.json, nullptr, false);
  if (request.is_discarded() || !request.is_object()) {
    return SealedBadRequest(desk.refusal.value_or("the body is not a JSON object"));
  }
  AccountLoad load = desk.store->Load(desk.accountId);
  if (load.status != AccountLoadStatus::Ok) {
    return SealedBadRequest(desk.refusal.value_or("the account cannot be read: " + load.error));
  }
  return answer(request, load.document);
}

}  // namespace

void AddAccountRoutes(ApiHost& api, const AccountDesk& desk, std::vector<AccountRoute> routes) {
  for (AccountRoute& route : routes) {
    // The closure copies the desk, but its store and lock are pointers and must outlive the route.
    api.Add(std::move(route.method), std::move(route.path), true,
            [desk, answer = std::move(route.answer)](const ApiCall& call) { return AnswerAccountCall(desk, answer, call); });
  }
}

}  // namespace devserver
