#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"
#include "devserver/Router.h"

namespace devserver {

// The account's own battle logs, so a battle can be replayed from the battle-log list:
//   battle_log/put keeps the sent log under a new file name ("log-<n>") in "battle_logs" (the
//   list battle_log/all answers) and its text in "battle_log_data";
//   battle_log/ (with "log_file_name") answers "log_url", where GET /battle_log_data/<file>
//   serves the kept text.
// The address is made from the server's own base address (baseUrl, read when asked).
class BattleLogStoreApi {
 public:
  static constexpr const char* DataPrefix = "/battle_log_data/";

  BattleLogStoreApi(ApiHost& api, Router& routes, AccountStore& store, std::string accountId,
                    std::function<std::string()> baseUrl);

  // Keeps one put log in the document; the file name given to it.
  static std::string Keep(nlohmann::ordered_json& doc, const nlohmann::ordered_json& request, std::int64_t now);

 private:
  using Json = nlohmann::ordered_json;
  ApiReply Put(const Json& request, Json& doc);
  ApiReply Url(const Json& request, Json& doc);
  Response Data(const Request& request);

  AccountStore& store_;
  std::string accountId_;
  std::function<std::string()> baseUrl_;
  std::mutex mutex_;
};

}  // namespace devserver
