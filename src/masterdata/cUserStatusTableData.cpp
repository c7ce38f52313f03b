#include "masterdata/cUserStatusTableData.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"

engine::Routine cUserStatusTableData::LoadUserStatusJsonData() {
  engine::Ref<cUserStatusTableData> self(this);
  engine::Ref<pav::database::DataBaseManager> tables = pav::database::DataBaseManager::Instance();
  if (tables == nullptr) {
    engine::Debug::LogError("player rank caps: no table manager");
    co_return;
  }
  auto loaded = std::make_shared<std::shared_ptr<const PlayerRankInfoTable>>();
  {
    // Built before the yield: a callback made inside the yield expression is not kept safely.
    engine::Routine load = tables->LoadAsync<PlayerRankInfoTable>(
        std::string(pav::database::DataBaseManager::FILE_NAME_PLAYER_RANK_INFO),
        [loaded](std::shared_ptr<const PlayerRankInfoTable> table) { *loaded = std::move(table); });
    co_yield std::move(load);
  }
  if (self != nullptr) self->m_PlayerRankInfoTable = *loaded;
}

int cUserStatusTableData::GetUserStatusData(int targetLevel, UserStatusCategory userStatusCategory) const {
  if (m_PlayerRankInfoTable == nullptr) {
    engine::Debug::LogError("player rank caps read before they were loaded");
    return 0;
  }
  const PlayerRankInfo info = (*m_PlayerRankInfoTable)[targetLevel];
  // A cap beyond the int range is held at its top rather than read as a negative count.
  auto asInt = [](uint32_t cap) { return static_cast<int>(std::min<uint32_t>(cap, INT32_MAX)); };
  switch (userStatusCategory) {
    case UserStatusCategory::Stamina: return asInt(info.staminaCap);
    case UserStatusCategory::Follow: return asInt(info.followCap);
    default: return 0;
  }
}
