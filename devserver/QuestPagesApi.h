#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// What the quest pages ask of one account (AES envelope, token required):
//   quest/masters_team {quest_id}: team_logs of the other players of the document's "players"
//     (the sample store): one log per player whose rental units hold at least one unit, those
//     units as the team's slots; the scope is "fnd" for a player who follows the account, "fwr"
//     otherwise. A document entry "masters_team" {"<quest id>": [team logs]} answers instead when
//     it has the quest.
//   quest/subskill_probabilities {category, section, quest_id}: the document's
//     "subskill_probabilities" entry of the quest ({table_id, prizes: [{id, p}]}); an empty table
//     for a quest without one.
// A quest id that is not an integer of 1 or more is refused (400).
class QuestPagesApi {
 public:
  QuestPagesApi(ApiHost& api, AccountStore& store, std::string accountId);

  // The sample account's prize odds of quest 701, the premium dungeon.
  static nlohmann::ordered_json SampleSubSkillProbabilities();

 private:
  using Json = nlohmann::ordered_json;
  ApiReply MastersTeam(const Json& request, Json& doc);
  ApiReply SubSkillProbabilities(const Json& request, Json& doc);
  static std::optional<std::string> QuestOf(const Json& request);

  AccountStore& store_;
  std::string accountId_;
  std::mutex mutex_;
};

}  // namespace devserver
