#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/scene/entry/BoardGameBattle.h"
#include "server/records/client/ItemRecords.h"

// The arguments of the last normal battle start, kept for the process so that a retry can start
// the same battle again. A replay never writes it.
class PlayBattleData {
 public:
  int QuestId = 0;
  bool PlayScenario = false;
  std::string Txid;
  std::vector<ServerData::PlayerSubSkill> SubSkillList;
  bool HasSubSkillList = false;
  bool IsReplay = false;
  bool UseReplayUnit = false;
  int QuestMode = 0;
  std::shared_ptr<IBoardGameBattle> SugorokuContext;
};
