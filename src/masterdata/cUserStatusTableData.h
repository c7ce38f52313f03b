#pragma once

#include <memory>

#include "engine/tasks/Routine.h"
#include "foundation/core/SceneSingleton.h"
#include "masterdata/unit/RarityTable.h"

// The player-rank caps (stamina and follow count), loaded on demand during the master-data
// initialisation and read by rank.
class cUserStatusTableData final : public SceneSingleton<cUserStatusTableData> {
 public:
  enum class UserStatusCategory : int { None = 0, Stamina = 1, Follow = 2 };

  // Loads "player_rank_info_table.asset" through the table manager and keeps it (none when it
  // did not load).
  engine::Routine LoadUserStatusJsonData();

  // 0, with an error logged, before the table has loaded or for a rank outside it.
  int GetMaxStamina(int level) const { return GetUserStatusData(level, UserStatusCategory::Stamina); }
  int GetMaxFollow(int level) const { return GetUserStatusData(level, UserStatusCategory::Follow); }
  int GetUserStatusData(int targetLevel, UserStatusCategory userStatusCategory) const;

  const std::shared_ptr<const PlayerRankInfoTable>& RankInfoTable() const { return m_PlayerRankInfoTable; }

 private:
  std::shared_ptr<const PlayerRankInfoTable> m_PlayerRankInfoTable;
};
