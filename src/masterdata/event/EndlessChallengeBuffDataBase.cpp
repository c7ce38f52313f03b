/*
 * Takes the buff table from the cache and hands out ChallengeBuff records over its rows. A record
 * shares ownership of the table, so it stays usable after Init or SetTable has replaced it here.
 */
#include "masterdata/event/EndlessChallengeBuffDataBase.h"

#include <string>

#include "engine/core/Debug.h"
#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

void EndlessChallengeBuffDataBase::Init() {
  // Reset first, so that an Init without a manager does not leave the table of an earlier load in
  // place.
  m_EndlessChallengeBuffDataTable.reset();
  const auto manager = DataBaseManager::Instance();
  if (manager == nullptr) return;
  m_EndlessChallengeBuffDataTable =
      manager->LoadFromCache<cEndlessChallengeBuffDataTable>(DataBaseManager::FILE_NAME_ENDLESS_CHALLENGE_BUFF_DATA);
}

std::optional<ChallengeBuff> EndlessChallengeBuffDataBase::GetChallengeBuff(int buffId) const {
  const cChallengeBuffData* row =
      m_EndlessChallengeBuffDataTable ? m_EndlessChallengeBuffDataTable->GetData(buffId) : nullptr;
  if (row == nullptr) {
    engine::Debug::LogError("バフデータが見つかりませんでした[" + std::to_string(buffId) + "]");
    return std::nullopt;
  }
  // The aliasing constructor points at the row but counts references on the whole table, so the
  // row cannot be freed under the record.
  return ChallengeBuff(std::shared_ptr<const cChallengeBuffData>(m_EndlessChallengeBuffDataTable, row));
}
