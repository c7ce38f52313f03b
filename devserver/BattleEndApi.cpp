#include "devserver/BattleEndApi.h"

#include <nlohmann/json.hpp>

#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

bool IsInt(const Json& object, const char* key) { return object.contains(key) && object[key].is_number_integer(); }

}  // namespace

BattleEndApi::BattleEndApi(ApiHost& api) {
  for (const char* endpoint : {"sugoroku/ingame/battle/end", "event/subdue_raid/confirm", "event/grow_chara/confirm"}) {
    const std::string name = endpoint;
    api.Add("POST", name, true, [this, name](const ApiCall& call) { return Answer(call, name); });
  }
}

std::vector<BattleEndApi::Received> BattleEndApi::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

ApiReply BattleEndApi::Answer(const ApiCall& call, const std::string& endpoint) {
  const Json request = Json::parse(call.json, nullptr, false);
  if (request.is_discarded() || !request.is_object()) return SealedBadRequest("the body is not a JSON object");
  Received received;
  received.endpoint = endpoint;
  if (endpoint == "sugoroku/ingame/battle/end") {
    const std::string txid = request.value("txid", std::string());
    if (txid.empty() || txid.size() > 128) return SealedBadRequest("no txid");
    received.result = request.contains("result") && request["result"].is_string() ? request["result"].get<std::string>() : "";
    if (received.result != "COMPLETE" && received.result != "FAILURE") return SealedBadRequest("unknown result");
    if (!request.contains("statement") || !request["statement"].is_object() || !IsInt(request["statement"], "rating"))
      return SealedBadRequest("no statement.rating");
    received.rating = request["statement"]["rating"].get<int>();
    if ((received.rating > 0) != (received.result == "COMPLETE")) return SealedBadRequest("the result contradicts the rating");
    if (!request.contains("used_unit_instances") || !request["used_unit_instances"].is_array())
      return SealedBadRequest("no used_unit_instances");
    std::lock_guard lock(mutex_);
    calls_.push_back(received);
    return SealedOk(Json::object());
  }
  if (!IsInt(request, "event_id")) return SealedBadRequest("no event_id");
  received.eventId = request["event_id"].get<int>();
  if (endpoint == "event/subdue_raid/confirm") {
    if (!request.contains("scene") || !request["scene"].is_string()) return SealedBadRequest("no scene");
    std::lock_guard lock(mutex_);
    calls_.push_back(received);
    return SealedOk(Json{{"progress_of_self", 0}, {"progress_of_best", 0}, {"progress_of_everyone", 0}});
  }
  std::lock_guard lock(mutex_);
  calls_.push_back(received);
  return SealedOk(Json{{"achieved_list", Json::array()}, {"alternative_list", Json::array()}, {"sum_star_count", 0}});
}

}  // namespace devserver
