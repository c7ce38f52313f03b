/*
 * Keeps kill counts for events in the account document and answers the confirm request that
 * reports them with the rewards now due. The events and their rewards are read from
 * "everyones_kill", while the totals and the ids of rewards already granted live under
 * "everyones_kill_progress", keyed by event id. RecordRun raises the totals after a run and only
 * changes the document it is given, so its caller has to save it. Confirm reads those totals later
 * and saves the document itself.
 */
#include "devserver/EveryonesKillApi.h"

#include <algorithm>
#include <utility>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// The whole amount is reported as val, inc and inbox, with nothing over. Derived grants go through
// the same conversion, so a grant of 1 with a derived amount of 5 gives an entry of 1 holding an
// entry of 5.
Json DeliveredOf(const Json& grant) {
  Json delivered{{"rid", grant.value("rid", std::string())},
                 {"val", grant.value("amount", 0)},
                 {"inc", grant.value("amount", 0)},
                 {"inbox", grant.value("amount", 0)},
                 {"over", 0},
                 {"derived", Json::array()},
                 {"debug", ""}};
  for (const auto& derived : grant.value("derived", Json::array())) delivered["derived"].push_back(DeliveredOf(derived));
  return delivered;
}

}  // namespace

EveryonesKillApi::EveryonesKillApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  // Refusals say only that the account cannot be read, whatever the cause.
  AddAccountRoutes(api, {&store_, accountId_, nullptr, "the account cannot be read", {}},
                   {{"POST", "event/subdue_raid/confirm", AnsweredBy(this, &EveryonesKillApi::Confirm)}});
}

// Only the first event that lists the quest gets the kills. With self 100 and best 40, a run of 60
// gives self 160 and best 60. When no event lists the quest, the result is false and the document
// stays unchanged.
bool EveryonesKillApi::RecordRun(Json& doc, int questId, std::int64_t kills) {
  if (kills < 0) kills = 0;
  // This has to be a copy: ordered_json keeps its members in a vector, so adding the progress key
  // to doc below could move the events while they are iterated.
  const Json events = doc.value("everyones_kill", Json::object());
  if (!events.is_object()) return false;
  for (const auto& [eventId, event] : events.items()) {
    const Json quests = event.value("quests", Json::array());
    if (std::find(quests.begin(), quests.end(), Json(questId)) == quests.end()) continue;
    Json& progress = doc["everyones_kill_progress"][eventId];
    if (!progress.is_object()) progress = Json::object();
    progress["self"] = progress.value("self", std::int64_t{0}) + kills;
    progress["best"] = std::max(progress.value("best", std::int64_t{0}), kills);
    return true;
  }
  return false;
}

ApiReply EveryonesKillApi::Confirm(const Json& request, Json& doc) {
  if (!request.contains("scene") || !request["scene"].is_string()) return SealedBadRequest("no scene");
  if (!request.contains("event_id") || !request["event_id"].is_number_integer()) return SealedBadRequest("no event_id");
  // JSON object keys are strings, so the number 63 is looked up as "63". An unknown event counts
  // as an empty object and gets an answer without rewards.
  const std::string eventId = std::to_string(request["event_id"].get<int>());
  const Json events = doc.value("everyones_kill", Json::object());
  const Json event = events.is_object() ? events.value(eventId, Json::object()) : Json::object();
  Json& progress = doc["everyones_kill_progress"][eventId];
  if (!progress.is_object()) progress = Json::object();
  const std::int64_t self = progress.value("self", std::int64_t{0});
  const std::int64_t best = progress.value("best", std::int64_t{0});
  const std::int64_t everyone = event.value("others", std::int64_t{0}) + self;
  Json granted = progress.value("granted", Json::array());
  Json answer{{"progress_of_self", self},         {"progress_of_best", best},
              {"progress_of_everyone", everyone}, {"rewards_of_self", Json::array()},
              {"rewards_of_best", Json::array()}, {"rewards_of_everyone", Json::array()}};
  // With others 120000, self 250 and best 60, the sample rewards 1, 3 and 4 are due, since 250
  // reaches 100, 60 reaches 50 and 120250 reaches 100000. Rewards 2 and 5 wait for 500 and
  // 1000000.
  for (const auto& reward : event.value("rewards", Json::array())) {
    const int id = reward.value("id", 0);
    if (std::find(granted.begin(), granted.end(), Json(id)) != granted.end()) continue;
    const std::string kind = reward.value("kind", std::string());
    // An unknown kind gives -1 and is skipped below, so it cannot add a list of its own to the
    // answer.
    const std::int64_t count = kind == "self" ? self : kind == "best" ? best : kind == "everyone" ? everyone : -1;
    const std::int64_t target = reward.value("target", std::int64_t{0});
    if (count < 0 || count < target) continue;
    // Adding the id inside the loop also stops a second reward with the same id in this list.
    granted.push_back(id);
    answer["rewards_of_" + kind].push_back(Json{{"progress_num", target}, {"rewards", Json::array({DeliveredOf(reward)})}});
  }
  progress["granted"] = granted;
  std::string error;
  // The save comes before the answer, so the client is not told of a reward whose grant was not
  // stored.
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  return SealedOk(answer);
}

// The others' 120000 already passes the target of reward 4, so that one is due on the first
// confirm even with no kills recorded.
Json EveryonesKillApi::SampleEvents() {
  return Json{
      {"63",
       {{"quests", {9001, 9002}},
        {"others", 120000},
        {"rewards",
         {{{"id", 1}, {"kind", "self"}, {"target", 100}, {"rid", "wallet.point.gold"}, {"amount", 1000}},
          {{"id", 2}, {"kind", "self"}, {"target", 500}, {"rid", "wallet.point.free_coin"}, {"amount", 50}},
          {{"id", 3},
           {"kind", "best"},
           {"target", 50},
           {"rid", "unit.card.1001"},
           {"amount", 1},
           {"derived", {{{"rid", "item.sample.1"}, {"amount", 5}}}}},
          {{"id", 4}, {"kind", "everyone"}, {"target", 100000}, {"rid", "wallet.point.gold"}, {"amount", 5000}},
          {{"id", 5}, {"kind", "everyone"}, {"target", 1000000}, {"rid", "wallet.point.free_coin"}, {"amount", 100}}}}}}};
}

}  // namespace devserver
