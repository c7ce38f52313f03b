/*
 * Converts a server quest record into the client's form, with its sub-skill list as a map by id.
 */
#include "server/records/client/player/PlayerQuest.h"

namespace ServerData {

// Only the bit of value 2 decides selfClear: flags 3 sets it, flags 1 does not.
PlayerQuest::PlayerQuest(const pav::api::QuestRecord& record)
    : questId(record.quest_id),
      rank(record.record_rating),
      wins(record.wins),
      trys(record.tries),
      ec_best_score(record.ec_best_score),
      selfClear((record.flags & 2) != 0),
      trainingEventBestRank(record.t_best_rank),
      trainingEventClearedMenuIds(record.t_cleared_menus.value_or(std::vector<std::int32_t>{})) {
  if (record.subskills) {
    // A repeated id overwrites the earlier count instead of adding to it.
    for (const auto& s : *record.subskills) subskills.insert_or_assign(s.id, s.hit);
  }
}

}  // namespace ServerData
