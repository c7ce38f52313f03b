/*
 * Reads and changes the enhance event records kept in an account's document. Both routes pass
 * through OnEvent, which checks the event id and finds the record, then hands it by reference to
 * Confirm or Modify. What they write to the record is therefore already in the document they save.
 * SeedEvents stands apart and works on the store directly, without an instance.
 */
#include "devserver/SealedCharaApi.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

Json SealedRecord(int eventId, const Json& event) {
  return Json{{"event_id", eventId},
              {"acquired_pt", event.value("acquired_pt", 0)},
              {"mods", event.value("mods", Json::array())},
              {"is_entered", event.value("is_entered", false)}};
}

// The cost lists hold running totals, so a mod costs the one entry at its reached step, not the
// sum up to it. With costs 20, 60, 120, 200 and activated_no 2, entry 1 adds 60.
int SealedSpentPoints(const Json& event) {
  int spent = 0;
  const Json costs = event.value("total_costs", Json::object());
  for (const Json& mod : event.value("mods", Json::array())) {
    const int reached = mod.value("activated_no", 0);
    const Json steps = costs.value(std::to_string(mod.value("type", 0)), Json::array());
    // Step 0 means nothing is active and costs nothing; a step past the end of the list adds
    // nothing either.
    if (reached > 0 && static_cast<std::size_t>(reached) <= steps.size())
      spent += steps[static_cast<std::size_t>(reached - 1)].get<int>();
  }
  return spent;
}

}  // namespace

bool SealedCharaApi::SeedEvents(AccountStore& store, const std::string& accountId, const std::filesystem::path& file,
                                std::string* error) {
  std::ifstream in(file);
  // Parsing without exceptions gives a discarded value for broken JSON, and a file that does not
  // open gives null. Neither is an object, so both end in the same error below.
  const Json sample = in ? Json::parse(in, nullptr, false) : Json();
  if (!sample.is_object() || !sample.contains("sealed_chara") || !sample["sealed_chara"].is_object()) {
    if (error) *error = "the sample enhance event " + file.string() + " cannot be read";
    return false;
  }
  AccountLoad load = store.Load(accountId);
  if (load.status != AccountLoadStatus::Ok) {
    if (error) *error = "the account to seed the enhance event into is not there";
    return false;
  }
  // An account that already has the key counts as a success and is not written again.
  if (load.document.contains("sealed_chara")) return true;
  load.document["sealed_chara"] = sample["sealed_chara"];
  return store.Save(accountId, load.document, error);
}

SealedCharaApi::SealedCharaApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "event/sealed_chara/confirm", OnEvent(&SealedCharaApi::Confirm)},
                    {"POST", "event/sealed_chara/modify", OnEvent(&SealedCharaApi::Modify)}});
}

AccountHandler SealedCharaApi::OnEvent(EventAnswer answer) {
  // The handler keeps `this`, so the object has to outlive the routes it registered.
  return [this, answer](const Json& request, Json& doc) -> ApiReply {
    if (!request.contains("event_id") || !request["event_id"].is_number_integer())
      return SealedBadRequest("event_id must be a whole number");
    const int eventId = request["event_id"].get<int>();
    const std::string key = std::to_string(eventId);
    if (!doc.contains("sealed_chara") || !doc["sealed_chara"].is_object() || !doc["sealed_chara"].contains(key)) {
      return SealedRejection(404, "INVALID_EVENT_ID");
    }
    return (this->*answer)(request, doc, eventId, doc["sealed_chara"][key]);
  };
}

ApiReply SealedCharaApi::Confirm(const Json&, Json& doc, int eventId, Json& event) {
  // The income is read before it is cleared, since the reply still has to name it.
  const int income = event.value("income_pt", 0);
  event["income_pt"] = 0;
  event["is_entered"] = true;
  if (!store_.Save(accountId_, doc)) return ApiReply{500, "", ApiSeal::Plain, {}};
  return SealedOk(Json{{"income_pt", income}, {"event_record", SealedRecord(eventId, event)}});
}

ApiReply SealedCharaApi::Modify(const Json& request, Json& doc, int eventId, Json& event) {
  if (!request.contains("mods") || !request["mods"].is_array()) return SealedBadRequest("mods must be a list");
  // The mods are set on a copy, so a refusal halfway through the list leaves the account's record
  // as it was.
  Json changed = event;
  Json& mods = changed["mods"];
  for (const Json& select : request["mods"]) {
    if (!select.is_object() || !select.contains("type") || !select.contains("no"))
      return SealedBadRequest("each mod needs type and no");
    Json* target = nullptr;
    for (Json& mod : mods) {
      if (mod.value("type", -1) == select.value("type", -2)) target = &mod;
    }
    const int no = select.value("no", -1);
    if (target == nullptr || no < 0 || no > target->value("activation_cap_no", 0))
      return SealedRejection(422, "DISPROP_MOD");
    (*target)["activated_no"] = no;
  }
  // The points are compared once all mods are set, so one request can lower one kind to pay for
  // another, in whichever order. Spending exactly the earned points is allowed.
  if (SealedSpentPoints(changed) > changed.value("acquired_pt", 0)) return SealedRejection(422, "NOT_ENOUGH_COST");
  event = changed;
  if (!store_.Save(accountId_, doc)) return ApiReply{500, "", ApiSeal::Plain, {}};
  return SealedOk(Json{{"event_record", SealedRecord(eventId, event)}});
}

}  // namespace devserver
