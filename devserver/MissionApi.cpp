/*
 * Serves the missions kept in one account's document. List turns the stored rows into records, and
 * Receive pays the achieved ones, changing mission status and wallets in the same document before
 * a single save. Both handlers are registered with the same mutex. SampleMissions supplies rows in
 * the shape these handlers read.
 */
#include "devserver/MissionApi.h"

#include <utility>
#include <vector>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// Leaves the rewards out and fills absent fields with 0: a row with id 9101, status 1 and rewards
// becomes 9101, 1, 0, 0.
Json MissionRecordOf(const Json& mission) {
  return Json{{"id", mission.value("id", 0)},
              {"status", mission.value("status", 0)},
              {"updated_at", mission.value("updated_at", 0)},
              {"achieved_at", mission.value("achieved_at", 0)}};
}

}  // namespace

MissionApi::MissionApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "mission/list/category", AnsweredBy(this, &MissionApi::List)},
                    {"POST", "mission/receive", AnsweredBy(this, &MissionApi::Receive)}});
}

// The pairs below are id and status. Receive would pay 100 gold each for 9101, 9130 and 9152,
// which have status 1, and reject the others.
Json MissionApi::SampleMissions() {
  const Json gold = Json::array({Json{{"category", "point"}, {"name", "gold"}, {"count", 100}}});
  Json missions = Json::array();
  // Daily, weekly, normal (a folded chain), event and the start-dash panel board.
  const std::vector<std::pair<int, int>> rows = {{9101, 1}, {9102, 0}, {9110, 0}, {9120, 2}, {9121, 2}, {9122, 0},
                                                 {9130, 1}, {9131, 0}, {9150, 2}, {9151, 0}, {9152, 1}, {9153, 0}};
  for (const auto& [id, status] : rows) missions.push_back(Json{{"id", id}, {"status", status}, {"rewards", gold}});
  return missions;
}

ApiReply MissionApi::List(const Json&, Json& doc) {
  if (auto refused = MakeAccountLists(doc, {"missions", "wallets"})) return *refused;
  Json records = Json::array();
  for (const Json& mission : doc["missions"]) {
    if (mission.is_object()) records.push_back(MissionRecordOf(mission));
  }
  return SealedOk(Json{{"record_list", records}, {"counter_list", Json::array()}});
}

ApiReply MissionApi::Receive(const Json& request, Json& doc) {
  if (auto refused = MakeAccountLists(doc, {"missions", "wallets"})) return *refused;
  // Taken after the lists are made, because adding a key to an ordered_json object can move its
  // values and leave this reference dangling.
  Json& missions = doc["missions"];
  if (!request.contains("id_list") || !request["id_list"].is_array()) return SealedBadRequest("id_list must be a list");
  Json received = Json::array();
  Json rejected = Json::array();
  Json changedMissions = Json::array();
  ChangedWallets changedWallets;
  for (const Json& idValue : request["id_list"]) {
    // One bad entry refuses the whole request. Missions handled earlier in the loop are already
    // changed in doc, but the return comes before Save, so none of that is stored.
    if (!idValue.is_number_integer()) return SealedBadRequest("id_list holds a value that is not an integer");
    const int id = idValue.get<int>();
    Json* mission = nullptr;
    for (Json& row : missions) {
      if (row.is_object() && row.value("id", 0) == id) mission = &row;
    }
    // The status turns to 2 as soon as a mission is accepted, so an id sent twice pays once: [1,
    // 1] gives one received and one rejected entry.
    if (mission == nullptr || mission->value("status", 0) != 1) {
      rejected.push_back(Json{{"id", id}, {"reason", "INVALID_MISSION_STATUS"}});
      continue;
    }
    (*mission)["status"] = 2;
    Json delivered = Json::array();
    for (const Json& reward : mission->value("rewards", Json::array())) {
      // A reward for which no row comes back is left out of the delivered list, while the mission
      // still counts as received.
      if (auto row = CreditWalletReward(doc, reward, changedWallets)) delivered.push_back(std::move(*row));
    }
    received.push_back(Json{{"id", id}, {"rewards", delivered}});
    changedMissions.push_back(MissionRecordOf(*mission));
  }
  std::string error;
  // Status and wallets are stored together, and success is answered only once that has worked.
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);

  Json sync = Json::object();
  if (!changedMissions.empty())
    sync["mission_record"] = Json::array({Json{{"scope", PlayerScope(doc)}, {"data", changedMissions}}});
  AddWalletSync(doc, changedWallets, sync);
  return SealedOkWithSync(Json{{"received_list", received}, {"rejected_reasons", rejected}}, sync);
}

}  // namespace devserver
