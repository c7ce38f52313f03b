#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// What an account endpoint answers from: the call's JSON object and the account's document (the
// handler saves the document where it changes it).
using AccountHandler = std::function<ApiReply(const nlohmann::ordered_json& request, nlohmann::ordered_json& doc)>;

// One row of an account API's table.
struct AccountRoute {
  std::string method;
  std::string path;  // below the API prefix
  AccountHandler answer;
};

// The account one table's endpoints act on, and how its calls are guarded and refused.
struct AccountDesk {
  AccountStore* store = nullptr;
  std::string accountId;
  std::mutex* lock = nullptr;  // held for the whole call; none when null
  // When set, a body that is not an object or an account that cannot be read answers this sealed 400
  // instead of one that names the cause.
  std::optional<std::string> refusal;
  std::function<void()> wait;  // run before the lock is taken (a delay that must not hold others up)
};

// Registers the rows on the API host (access token required). Each call takes the desk's lock,
// opens the body and the account's document and answers the refusal before the row's handler runs.
void AddAccountRoutes(ApiHost& api, const AccountDesk& desk, std::vector<AccountRoute> routes);

// A row's handler that is a member function of the API that owns the table.
template <class Owner>
AccountHandler AnsweredBy(Owner* owner, ApiReply (Owner::*answer)(const nlohmann::ordered_json&, nlohmann::ordered_json&)) {
  return [owner, answer](const nlohmann::ordered_json& request, nlohmann::ordered_json& doc) {
    return (owner->*answer)(request, doc);
  };
}

}  // namespace devserver
