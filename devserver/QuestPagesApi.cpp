/*
 * Answers two quest queries for one account from its stored document: the teams listed for a quest
 * and the quest's prize odds. Both handlers first turn the request's quest id into a text key
 * through QuestOf, answer 400 when there is none, and then look that key up in a table of the
 * document. Without an entry, the teams are built from the document's players, while the odds come
 * back as an empty table. Neither handler changes the document.
 */
#include "devserver/QuestPagesApi.h"

#include <utility>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// The team log of one sample player, or null when the player lends no unit.
Json QuestPagesTeamLogOf(const Json& player) {
  if (!player.is_object()) return nullptr;
  // value() falls back only when the key is missing, so a stored value of another type still comes
  // through; hence the is_object tests below.
  const Json rentals = player.value("rental_units", Json::object());
  Json units = Json::array();
  int slot = 0;
  for (const char* key : {"s1", "s2", "s3"}) {
    // Counted before the check, so a gap keeps its place: with only s1 and s3 set, the units carry
    // slots 1 and 3.
    ++slot;
    if (!rentals.is_object() || !rentals.contains(key) || !rentals[key].is_string()) continue;
    units.push_back(Json{{"slot", slot}, {"unit", rentals[key].get<std::string>()}});
  }
  if (units.empty()) return nullptr;
  const Json text = player.value("text", Json::object());
  const Json profile = player.value("profile", Json::object());
  return Json{{"name", text.is_object() ? text.value("name", std::string()) : std::string()},
              {"player_code", profile.is_object() ? profile.value("player_code", std::string()) : std::string()},
              {"log_file_name", ""},
              {"log_sharing_scope", player.value("is_follower", false) ? "fnd" : "fwr"},
              {"team", {{"format_ver", 1}, {"units", units}, {"bom", ""}, {"rental", ""}}},
              {"created_at", profile.is_object() ? profile.value("login_at", std::int64_t{0}) : std::int64_t{0}}};
}

constexpr const char* kQuestPagesNoQuest = "quest_id must be an integer of 1 or more";

}  // namespace

QuestPagesApi::QuestPagesApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  // The routes are given this object and the address of its mutex, so it must stay in place and
  // outlive them.
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "quest/masters_team", AnsweredBy(this, &QuestPagesApi::MastersTeam)},
                    {"POST", "quest/subskill_probabilities", AnsweredBy(this, &QuestPagesApi::SubSkillProbabilities)}});
}

Json QuestPagesApi::SampleSubSkillProbabilities() {
  return Json{{"701",
               {{"table_id", "dungeon_premium_701"},
                {"prizes", Json::array({Json{{"id", 77}, {"p", 0.05}}, Json{{"id", 78}, {"p", 0.95}}})}}}};
}

// The quest the request names as a key of the document's tables; none when it names none.
std::optional<std::string> QuestPagesApi::QuestOf(const Json& request) {
  // The text "1" and the number 1.0 are refused too, as neither is held as an integer. A valid
  // number becomes decimal text, 701 giving "701", because JSON object keys are strings.
  if (!request.contains("quest_id") || !request["quest_id"].is_number_integer() ||
      request["quest_id"].get<std::int64_t>() < 1)
    return std::nullopt;
  return std::to_string(request["quest_id"].get<std::int64_t>());
}

ApiReply QuestPagesApi::SubSkillProbabilities(const Json& request, Json& doc) {
  const std::optional<std::string> quest = QuestOf(request);
  if (!quest) return SealedBadRequest(kQuestPagesNoQuest);
  const Json odds = doc.value("subskill_probabilities", Json::object());
  if (odds.is_object() && odds.contains(*quest) && odds[*quest].is_object()) {
    const Json& entry = odds[*quest];
    return SealedOk(
        Json{{"table_id", entry.value("table_id", std::string())}, {"prizes", entry.value("prizes", Json::array())}});
  }
  return SealedOk(Json{{"table_id", ""}, {"prizes", Json::array()}});
}

ApiReply QuestPagesApi::MastersTeam(const Json& request, Json& doc) {
  const std::optional<std::string> quest = QuestOf(request);
  if (!quest) return SealedBadRequest(kQuestPagesNoQuest);
  const Json stored = doc.value("masters_team", Json::object());
  // A stored array answers even when it is empty; an entry of another type falls through to the
  // players.
  if (stored.is_object() && stored.contains(*quest) && stored[*quest].is_array())
    return SealedOk(Json{{"team_logs", stored[*quest]}});
  Json logs = Json::array();
  for (const Json& player : doc.value("players", Json::array())) {
    Json log = QuestPagesTeamLogOf(player);
    if (!log.is_null()) logs.push_back(std::move(log));
  }
  return SealedOk(Json{{"team_logs", logs}});
}

}  // namespace devserver
