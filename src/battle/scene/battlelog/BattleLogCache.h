#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/battlelog/BattleLogInfo.h"
#include "battle/scene/battlelog/BattleLogViewLog.h"
#include "engine/time/TimeSpan.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/game/BattleLogRows.h"

class UserData;

// The server calls of the battle-log lists; a failed call never answers.
class IBattleLogServer {
 public:
  virtual ~IBattleLogServer() = default;
  virtual void GetBattleLogInfoAll(std::function<void(std::shared_ptr<ServerData::GetBattleLogAllResponseData>)> done) = 0;
  virtual void GetSharedLogFeed(
      std::function<void(std::shared_ptr<ServerData::GetSocialSharedLogFeedResponseData>)> done) = 0;
  virtual void GetBattleLogUrl(const std::string& fileName,
                               std::function<void(std::shared_ptr<ServerData::GetBattleLogResponseData>)> done) = 0;
  virtual void GetBattleLogData(const std::string& url, std::function<void(const std::string&)> done) = 0;
};

// The battle's server access manager: the lists are queued, the record download takes only the
// allowed hosts.
class BattleLogAccessServer : public IBattleLogServer {
 public:
  void GetBattleLogInfoAll(std::function<void(std::shared_ptr<ServerData::GetBattleLogAllResponseData>)> done) override;
  void GetSharedLogFeed(std::function<void(std::shared_ptr<ServerData::GetSocialSharedLogFeedResponseData>)> done) override;
  void GetBattleLogUrl(const std::string& fileName,
                       std::function<void(std::shared_ptr<ServerData::GetBattleLogResponseData>)> done) override;
  void GetBattleLogData(const std::string& url, std::function<void(const std::string&)> done) override;
};

// The player's own battle logs and the feed of shared ones, with the downloaded log texts.
class BattleLogCache {
 public:
  using InfoList = std::vector<std::shared_ptr<BattleLogInfo>>;
  using InfoDone = std::function<void(const InfoList& infos, const InfoList& shareInfos)>;
  static const engine::TimeSpan InfoReloadPeriod;
  static constexpr const char* UpdateTimestampKey = "UpdateBattleLog";

  explicit BattleLogCache(std::shared_ptr<IBattleLogServer> server = std::make_shared<BattleLogAccessServer>());
  // The account mirror's cache, made on first use; it goes with the mirror.
  static BattleLogCache& Of(UserData& user);

  void LoadInfoAsync(InfoDone done);
  bool ShouldReloadInfo() const;
  void LoadLogAsync(const std::string& fileName, std::function<void(const std::string&)> done);
  void ClearCache();
  void SetReadedLog(const BattleLogInfo& info);
  void SaveReadedLog();
  bool HasUnreadLog() const;

  bool HasLog(const std::string& fileName) const { return m_logs->contains(fileName); }

 private:
  void Fetch(InfoDone done);
  static InfoList BuildInfos(const std::vector<pav::api::BattleLog>& logs,
                             const std::vector<pav::api::SharedLogProfile>& profiles,
                             const std::vector<std::string>* likeList, const BattleLogViewLog* viewLog);

  std::shared_ptr<IBattleLogServer> m_server;
  std::optional<InfoList> m_infos;
  std::optional<InfoList> m_shareInfos;
  std::optional<BattleLogViewLog> m_viewLog;
  // Shared with the download callbacks, which may answer after the cache is gone.
  std::shared_ptr<std::map<std::string, std::string>> m_logs = std::make_shared<std::map<std::string, std::string>>();
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
