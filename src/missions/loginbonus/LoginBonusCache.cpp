/*
 * Serves the sheet list from memory when it is there and otherwise asks the access manager,
 * pruning expired sheets on both paths before the caller sees them. An empty handle comes back
 * both for a cached list and for a missing access manager, so callers learn the outcome from the
 * callbacks.
 */
#include "missions/loginbonus/LoginBonusCache.h"

#include "engine/core/Debug.h"
#include "engine/time/TimeSpan.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/missions/LoginBonusDataBase.h"
#include "server/access/ServerAccessManager.h"

void LoginBonusCache::RemoveExpiredSheets(Sheets& sheets) {
  const auto& db = LoginBonusDataBase::Instance();
  const engine::DateTime now = ClientTime::Now();
  std::erase_if(sheets, [&](const ServerData::LoginBonusStatus& status) {
    const cLoginBonus* row = db->GetTableData(status.sheet_id);
    if (row == nullptr) return true;
    // An end date settles the matter alone, and the sheet goes at the very moment of its end; the
    // stamp counts just for open-ended sheets.
    if (const std::optional<engine::DateTime> end = row->EndAt()) return now >= *end;
    // Without a usable stamp time, now stands in, so the seven days have not run out and the sheet
    // stays.
    const engine::DateTime stamp = ClientTime::FromUnixTimeSeconds(status.stamp_at, true).value_or(now);
    return ClientTime::IsAheadDateInGame(stamp + engine::TimeSpan::FromDays(7));
  });
}

ServerAccessManager::Handle LoginBonusCache::GetList(std::function<void(const Sheets&)> onSuccess,
                                                     std::function<void(std::exception_ptr)> onError) {
  if (m_sheets) {
    RemoveExpiredSheets(*m_sheets);
    if (onSuccess) onSuccess(*m_sheets);
    return std::nullopt;
  }
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("login bonus: no access manager; the sheets are not fetched");
    if (onError) onError(std::make_exception_ptr(std::runtime_error("no access manager")));
    return std::nullopt;
  }
  std::shared_ptr<LoginBonusCache> self = Instance();
  return access->ListLoginBonus(
      [self, onSuccess](std::shared_ptr<ServerData::ListLoginBonusResponseData> answer) {
        // A missing answer or list becomes an empty one, which is cached too and so stops further
        // requests until Clear.
        Sheets sheets = answer != nullptr && answer->sheets ? *answer->sheets : Sheets{};
        RemoveExpiredSheets(sheets);
        self->m_sheets = sheets;
        if (onSuccess) onSuccess(*self->m_sheets);
      },
      [onError](std::exception_ptr error) {
        // m_sheets is left as it was, so a later call can ask again.
        if (onError) onError(error);
      });
}
