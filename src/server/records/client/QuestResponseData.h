#pragma once

// The holders of the quest answers: the start of a run with what it can drop and award, and the
// result of a finished or skipped run.

#include "server/records/client/DropItemData.h"
#include "server/records/client/ItemRecords.h"
#include "server/records/client/ResponseDataBase.h"
#include "server/records/game/QuestRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ServerData {

class StartQuestResponseData : public ResponseDataBase {
 public:
  std::string txid;
  std::optional<std::vector<DropItemData>> drop_list;
  std::optional<std::vector<PlayerSubSkill>> sub_skill_list;
};

// rank and auto_generate are filled by no service: rank stays 0 and auto_generate unset, so a
// reader gathering every reward list skips it.
class FinishQuestResponseBase : public ResponseDataBase {
 public:
  std::int32_t quest_id = 0;
  std::int32_t rank = 0;
  std::int64_t rank_exp = 0;
  std::int64_t unit_exp = 0;
  std::int64_t unit_pt = 0;
  std::int64_t gold = 0;
  std::optional<std::vector<ItemData>> initial_rewards;
  std::optional<std::vector<ItemData>> master_rewards;
  std::optional<std::vector<ItemData>> clear_rewards;
  std::optional<std::vector<ItemData>> loot_rewards;
  std::optional<std::vector<ItemData>> auto_generate;
  std::optional<std::vector<ItemData>> delegate_rewards;  // a skip run's own rewards
  std::optional<std::vector<PlayerSubSkill>> sub_skill_rewards;
  std::optional<std::string> team_log_key;  // finished runs only
};

class FinishQuestResponseData : public FinishQuestResponseBase {
 public:
  std::string result;
};

class SkipQuestResponseData : public FinishQuestResponseBase {
 public:
  std::int32_t num_of_exec = 0;
};

}  // namespace ServerData
