#pragma once

#include "server/records/SyncData.h"

#include <cstdint>
#include <map>
#include <vector>

namespace ServerData {

// A quest record of the player.
class PlayerQuest {
 public:
  PlayerQuest() = default;
  explicit PlayerQuest(const pav::api::QuestRecord& record);

  bool IsClear() const { return wins > 0; }

  std::int32_t questId = 0;
  std::int32_t rank = 0;
  std::int32_t wins = 0;
  std::int32_t trys = 0;
  std::int32_t ec_best_score = 0;
  std::map<std::int32_t, std::int32_t> subskills;  // sub-skill id to times obtained
  bool selfClear = false;
  std::int32_t trainingEventBestRank = 0;
  std::vector<std::int32_t> trainingEventClearedMenuIds;
};

}  // namespace ServerData
