#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/TimeSpan.h"
#include "server/records/game/QuestRows.h"

// Other players' clear decks of each quest as the server last listed them, kept for a while.
class UserData;

class ClearDeckCache {
 public:
  // The account mirror's cache, made on first use; it lives and goes with the mirror.
  static ClearDeckCache& Of(UserData& user);

  using Logs = std::vector<pav::api::QuestTeamLog>;
  static constexpr const char* TimeStampKeyPrefix = "UpdateClearDeck";
  static engine::TimeSpan InfoReloadPeriod() { return engine::TimeSpan::FromMinutes(5); }

  // The quest's logs: at once from the cache while fresh, else from the server; a failed request
  // leaves the cache and its stamp as they were and onCompleted is not called.
  void LoadInfoAsync(std::function<void(const Logs&)> onCompleted, int questId);
  bool ShouldReloadInfo(int questId, const std::string& timeStampKey) const;
  // The stamps stay.
  void ClearCache() { teamLogInfos.clear(); }

  static std::string TimeStampKey(int questId) { return TimeStampKeyPrefix + std::to_string(questId); }

  std::map<int, Logs> teamLogInfos;

 private:
  // Expires with the cache, so that a late answer finds no cache to write into.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

 protected:
  // Asks the server for the quest's team logs; done gets them on success only.
  virtual void RequestTeamLogs(int questId, std::function<void(Logs)> done);

 public:
  virtual ~ClearDeckCache() = default;
};
