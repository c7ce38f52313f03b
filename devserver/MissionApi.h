#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The missions of one account (AES envelope, token required). The document's "missions" holds
// {id, status, rewards: [{category, name, count}]}; this server reads no master data, so the
// rewards a mission grants are written beside it.
//   mission/list/category {category_id}: every mission record {id, status, updated_at,
//     achieved_at} (the category is not filtered: the client files them by its own table).
//   mission/receive {id_list}: each achieved (status 1) mission becomes received (2) and adds its
//     rewards to the wallets; any other id is rejected with INVALID_MISSION_STATUS. Answers
//     received_list and rejected_reasons, with the changed missions and wallets as sync blocks.
class MissionApi {
 public:
  MissionApi(ApiHost& api, AccountStore& store, std::string accountId);

  // The sample account's missions: achieved ones of each tab to collect.
  static nlohmann::ordered_json SampleMissions();

 private:
  using Json = nlohmann::ordered_json;
  ApiReply List(const Json& request, Json& doc);
  ApiReply Receive(const Json& request, Json& doc);

  AccountStore& store_;
  std::string accountId_;
  std::mutex mutex_;
};

}  // namespace devserver
