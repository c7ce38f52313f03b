#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The character enhance event of one account (AES envelope, token required), from its document's
// "sealed_chara" ({"<event id>": {acquired_pt, income_pt, is_entered, mods: [{type, activated_no,
// activation_cap_no}], total_costs: {"<type>": [points spent when step 1, 2, ... is reached]}}}).
//   event/sealed_chara/confirm {event_id}: the record and the points earned since the last
//     confirm (then 0); the event counts as entered.
//   event/sealed_chara/modify {event_id, mods: [{type, no}]}: sets each kind's reached step (0
//     clears it); a step above the cap 422 DISPROP_MOD, more points than earned 422
//     NOT_ENOUGH_COST. An unknown event 404 INVALID_EVENT_ID.
class SealedCharaApi {
 public:
  SealedCharaApi(ApiHost& api, AccountStore& store, std::string accountId);

  // Writes the sample event records ({"sealed_chara": {...}}) into the account where it has none.
  static bool SeedEvents(AccountStore& store, const std::string& accountId, const std::filesystem::path& file,
                         std::string* error);

 private:
  using Json = nlohmann::ordered_json;
  // An endpoint of one event: the request, the document, the event id and the event's record.
  using EventAnswer = ApiReply (SealedCharaApi::*)(const Json& request, Json& doc, int eventId, Json& event);
  // Finds the event the request names (404 when the account has none such), then answers.
  AccountHandler OnEvent(EventAnswer answer);
  ApiReply Confirm(const Json& request, Json& doc, int eventId, Json& event);
  ApiReply Modify(const Json& request, Json& doc, int eventId, Json& event);

  AccountStore& store_;
  std::string accountId_;
  std::mutex mutex_;
};

}  // namespace devserver
