/*
 * Registers three POST endpoints with the API host and answers them with fixed, empty progress. A
 * shared wrapper parses the opened body and passes the JSON object to the endpoint's method, which
 * checks its fields, records the call and replies. Recording comes after the checks, so a refused
 * request leaves no trace in the list. One mutex guards that list, because handlers may add to it
 * while a test reads it.
 */
#include "devserver/BattleEndApi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// A string such as "61" or a float such as 61.0 does not count. contains() has to come first,
// since operator[] on a const object requires the key to exist.
bool IsInt(const Json& object, const char* key) { return object.contains(key) && object[key].is_number_integer(); }

}  // namespace

// The handlers keep this, so the object must outlive the host's use of them.
BattleEndApi::BattleEndApi(ApiHost& api) {
  using Answer = ApiReply (BattleEndApi::*)(const Json& request);
  const std::pair<const char*, Answer> routes[] = {{"sugoroku/ingame/battle/end", &BattleEndApi::BoardBattleEnd},
                                                   {"event/subdue_raid/confirm", &BattleEndApi::SubdueConfirm},
                                                   {"event/grow_chara/confirm", &BattleEndApi::GrowConfirm}};
  for (const auto& [path, answer] : routes) {
    // The member pointer is copied into the lambda because routes is gone once the constructor
    // returns.
    api.Add("POST", path, true, [this, answer = answer](const ApiCall& call) {
      // With exceptions off, broken JSON comes back as a discarded value and ends as a 400.
      const Json request = Json::parse(call.json, nullptr, false);
      if (request.is_discarded() || !request.is_object()) return SealedBadRequest("the body is not a JSON object");
      return (this->*answer)(request);
    });
  }
}

std::vector<BattleEndApi::Received> BattleEndApi::Calls() const {
  // The copy is made under the lock, so the caller can walk it while further calls arrive.
  std::lock_guard lock(mutex_);
  return calls_;
}

void BattleEndApi::Note(Received received) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(received));
}

ApiReply BattleEndApi::BoardBattleEnd(const Json& request) {
  Received received;
  received.endpoint = "sugoroku/ingame/battle/end";
  const std::string txid = request.value("txid", std::string());
  if (txid.empty() || txid.size() > 128) return SealedBadRequest("no txid");
  received.result = request.contains("result") && request["result"].is_string() ? request["result"].get<std::string>() : "";
  if (received.result != "COMPLETE" && received.result != "FAILURE") return SealedBadRequest("unknown result");
  if (!request.contains("statement") || !request["statement"].is_object() || !IsInt(request["statement"], "rating"))
    return SealedBadRequest("no statement.rating");
  received.rating = request["statement"]["rating"].get<int>();
  // Rating 2 with "FAILURE" compares true with false and is refused; rating 0 with "FAILURE"
  // compares false with false and passes.
  if ((received.rating > 0) != (received.result == "COMPLETE")) return SealedBadRequest("the result contradicts the rating");
  if (!request.contains("used_unit_instances") || !request["used_unit_instances"].is_array())
    return SealedBadRequest("no used_unit_instances");
  Note(received);
  return SealedOk(Json::object());
}

ApiReply BattleEndApi::SubdueConfirm(const Json& request) {
  if (!IsInt(request, "event_id")) return SealedBadRequest("no event_id");
  if (!request.contains("scene") || !request["scene"].is_string()) return SealedBadRequest("no scene");
  // The values follow the field order of Received: endpoint, result, rating, event id. Reordering
  // the struct would misplace them. The scene is required but not recorded.
  Note(Received{"event/subdue_raid/confirm", "", 0, request["event_id"].get<int>()});
  return SealedOk(Json{{"progress_of_self", 0}, {"progress_of_best", 0}, {"progress_of_everyone", 0}});
}

ApiReply BattleEndApi::GrowConfirm(const Json& request) {
  if (!IsInt(request, "event_id")) return SealedBadRequest("no event_id");
  Note(Received{"event/grow_chara/confirm", "", 0, request["event_id"].get<int>()});
  return SealedOk(Json{{"achieved_list", Json::array()}, {"alternative_list", Json::array()}, {"sum_star_count", 0}});
}

}  // namespace devserver
