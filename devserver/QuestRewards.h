#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace devserver {

// The player's side of a quest run in the account document: the player ranks ("player_ranks":
// [{"exp", "stamina"}], element r - 1 for rank r: the experience it starts at and its stamina
// ceiling), the stamina gauge recovering with time, and the rewards a finished run credits
// ("quest_rewards": quest id -> {"rank_exp", "unit_exp", "gold", "loot": [ResourceOrder],
// "first_clear": [ResourceOrder]}, a ResourceOrder being {"rid": "wallet.<category>.<name>", "val"}).
// A rank-up raises the stamina ceiling to the new rank's and fills the gauge.
class QuestRewards {
 public:
  // The sample world's tables, the same numbers the sample master data holds.
  static nlohmann::ordered_json SampleRanks();
  static nlohmann::ordered_json SampleRewards();

  // Adds what the time since the gauge's last recovery gave (recover_val every recover_interval
  // seconds, up to its capacity; a full gauge only moves its stamp). True when the module changed.
  static bool Recover(nlohmann::ordered_json& doc, std::int64_t now);

  struct Credit {
    nlohmann::ordered_json report;  // the answer's report record
    nlohmann::ordered_json sync;    // wallet, module_prop and quest_record blocks of what changed
  };
  // Credits a finished run of the quest to the document: a win its rewards (the first win also its
  // first-clear rewards), any run a try of the quest's record. The record is found or added.
  static Credit Finish(nlohmann::ordered_json& doc, int questId, bool won, const std::string& scope);
};

}  // namespace devserver
