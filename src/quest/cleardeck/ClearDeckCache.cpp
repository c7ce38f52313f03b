/*
 * Answers requests for a quest's team logs from memory while they are fresh and from the server
 * otherwise. A server answer is stored and stamped before it is handed on, so the callback may run
 * inside LoadInfoAsync or some time after it.
 */
#include "quest/cleardeck/ClearDeckCache.h"

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "server/access/ServerAccessManager.h"

ClearDeckCache& ClearDeckCache::Of(UserData& user) {
  if (user.ClearDeck == nullptr) user.ClearDeck = std::make_shared<ClearDeckCache>();
  return *user.ClearDeck;
}

bool ClearDeckCache::ShouldReloadInfo(int questId, const std::string& timeStampKey) const {
  // A missing entry outranks a fresh stamp, because ClearCache drops the logs but not the stamps.
  if (!teamLogInfos.contains(questId)) return true;
  return ClientTime::ShouldUpdateTimestamp(timeStampKey, InfoReloadPeriod());
}

void ClearDeckCache::LoadInfoAsync(std::function<void(const Logs&)> onCompleted, int questId) {
  const std::string key = TimeStampKey(questId);
  // Erasing a stale entry first lets the lookup below treat whatever it finds as fresh.
  if (ShouldReloadInfo(questId, key)) teamLogInfos.erase(questId);
  if (auto it = teamLogInfos.find(questId); it != teamLogInfos.end()) {
    if (onCompleted) onCompleted(it->second);
    return;
  }
  std::weak_ptr<bool> alive = m_alive;
  RequestTeamLogs(questId, [this, alive, questId, key, onCompleted = std::move(onCompleted)](Logs logs) {
    if (alive.expired()) return;
    Logs& stored = teamLogInfos[questId] = std::move(logs);
    ClientTime::UpdateTimestampByNow(key);
    if (onCompleted) onCompleted(stored);
  });
}

void ClearDeckCache::RequestTeamLogs(int questId, std::function<void(Logs)> done) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("clear decks: no server access; quest " + std::to_string(questId) + " is not asked");
    return;
  }
  access->GetQuestMastersTeamList(
      questId,
      [done = std::move(done)](const std::shared_ptr<ServerData::GetQuestMastersTeamListResponseData>& response) {
        if (response == nullptr) return;
        // An answer without a list counts as an empty one, so it is cached for the period like any
        // other.
        done(response->teamLogs.value_or(Logs{}));
      },
      nullptr);
}
