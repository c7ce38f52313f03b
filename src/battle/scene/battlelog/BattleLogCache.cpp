/*
 * Keeps the player's own battle logs, the shared ones and downloaded log texts, and asks the
 * server only when they are missing or too old. LoadInfoAsync leads to Fetch, which joins two
 * answers into the two lists, tidies the view log and the stored texts, and then stamps the time.
 * LoadLogAsync works apart from that, with one request for the address and a second for the text.
 * Which shared logs have been read is held in the view log, which exists from the first Fetch on.
 */
#include "battle/scene/battlelog/BattleLogCache.h"

#include <algorithm>
#include <set>

#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "server/access/ServerAccessManager.h"

namespace {

// With no manager the error is logged here and the BattleLogAccessServer methods return without
// running done.
engine::Ref<ServerAccessManager> Access() {
  auto manager = ServerAccessManager::Instance();
  if (manager == nullptr) engine::Debug::LogError("BattleLogCache: no server access; the request is not sent");
  return manager;
}

}  // namespace

void BattleLogAccessServer::GetBattleLogInfoAll(
    std::function<void(std::shared_ptr<ServerData::GetBattleLogAllResponseData>)> done) {
  if (const auto access = Access()) access->GetBattleLogInfoAll(std::move(done), nullptr);
}

void BattleLogAccessServer::GetSharedLogFeed(
    std::function<void(std::shared_ptr<ServerData::GetSocialSharedLogFeedResponseData>)> done) {
  if (const auto access = Access()) access->GetGetSocialSharedLogFeed(std::move(done), nullptr);
}

void BattleLogAccessServer::GetBattleLogUrl(
    const std::string& fileName, std::function<void(std::shared_ptr<ServerData::GetBattleLogResponseData>)> done) {
  if (const auto access = Access()) access->GetBattleLogUrl(fileName, std::move(done), nullptr);
}

void BattleLogAccessServer::GetBattleLogData(const std::string& url, std::function<void(const std::string&)> done) {
  if (const auto access = Access()) access->GetBattleLogData(url, std::move(done), nullptr);
}

const engine::TimeSpan BattleLogCache::InfoReloadPeriod(0, 5, 0);

BattleLogCache::BattleLogCache(std::shared_ptr<IBattleLogServer> server) : m_server(std::move(server)) {}

// The cache is made on first use and stored in the user data; the reference is good as long as
// user.BattleLogs holds it.
BattleLogCache& BattleLogCache::Of(UserData& user) {
  if (user.BattleLogs == nullptr) user.BattleLogs = std::make_shared<BattleLogCache>();
  return *user.BattleLogs;
}

// A missing list forces a reload whatever the timestamp says.
bool BattleLogCache::ShouldReloadInfo() const {
  if (!m_infos || !m_shareInfos) return true;
  return ClientTime::ShouldUpdateTimestamp(UpdateTimestampKey, InfoReloadPeriod);
}

void BattleLogCache::LoadInfoAsync(InfoDone done) {
  // Old lists are dropped before the request, so nobody reads outdated entries while it runs;
  // until the answer they count as not loaded.
  if (ShouldReloadInfo()) {
    m_infos.reset();
    m_shareInfos.reset();
  }
  if (m_infos && m_shareInfos) {
    if (done) done(*m_infos, *m_shareInfos);
    return;
  }
  Fetch(std::move(done));
}

// Joins each log with the first profile of the same file name; a log without one gets null. The
// order of the logs is kept, and a null likeList or viewLog is passed on as it is.
BattleLogCache::InfoList BattleLogCache::BuildInfos(const std::vector<pav::api::BattleLog>& logs,
                                                    const std::vector<pav::api::SharedLogProfile>& profiles,
                                                    const std::vector<std::string>* likeList,
                                                    const BattleLogViewLog* viewLog) {
  InfoList out;
  out.reserve(logs.size());
  for (const pav::api::BattleLog& log : logs) {
    const auto profile = std::find_if(profiles.begin(), profiles.end(), [&log](const pav::api::SharedLogProfile& p) {
      return p.log_file_name == log.log_file_name;
    });
    out.push_back(std::make_shared<BattleLogInfo>(log, profile != profiles.end() ? &*profile : nullptr, likeList, viewLog));
  }
  return out;
}

void BattleLogCache::Fetch(InfoDone done) {
  if (!m_viewLog) m_viewLog = BattleLogViewLog::Load();
  if (m_server == nullptr) return;
  // The own answer is only kept; all work waits for the feed, which the queue runs after it.
  auto own = std::make_shared<std::shared_ptr<ServerData::GetBattleLogAllResponseData>>();
  // The callback below uses this, so it tests the token before touching a member: the answer may
  // come after the cache is gone.
  std::weak_ptr<bool> alive = m_alive;
  m_server->GetBattleLogInfoAll(
      [own](std::shared_ptr<ServerData::GetBattleLogAllResponseData> answer) { *own = std::move(answer); });
  m_server->GetSharedLogFeed([this, alive, own, done](std::shared_ptr<ServerData::GetSocialSharedLogFeedResponseData> feed) {
    // If either answer is missing, nothing is stored or stamped and done does not run. The lists
    // stay unset, so a later load asks again.
    if (alive.expired() || *own == nullptr || feed == nullptr) return;
    // Static, because feedProfiles may refer to NoProfiles and is used well beyond the line that
    // binds it.
    static const std::vector<pav::api::BattleLog> NoLogs;
    static const std::vector<pav::api::SharedLogProfile> NoProfiles;
    static const std::vector<std::string> NoLikes;
    m_infos = BuildInfos((*own)->battleLogs.value_or(NoLogs), (*own)->sharedLogProfs.value_or(NoProfiles), nullptr, nullptr);
    const std::vector<pav::api::SharedLogProfile>& feedProfiles = feed->sharedLogProfs ? *feed->sharedLogProfs : NoProfiles;
    InfoList shared = BuildInfos(feed->battleLogs.value_or(NoLogs), feedProfiles,
                                 feed->listOfLikes ? &*feed->listOfLikes : &NoLikes, &*m_viewLog);
    // Feed entries that are not shared are left out before the list is stored, so they do not
    // count as unread.
    std::erase_if(shared, [](const std::shared_ptr<BattleLogInfo>& info) { return !info->IsShared(); });
    m_shareInfos = std::move(shared);
    m_viewLog->Update(feedProfiles);

    // The earliest shared time; an entry without one counts as the latest possible.
    std::shared_ptr<BattleLogInfo> earliest;
    // With times none, 5 and 3 in that order, earliest moves from the first entry to 5 and then to
    // 3.
    for (const auto& info : *m_shareInfos) {
      if (earliest == nullptr) {
        earliest = info;
      } else if (info->SharedAt() && (!earliest->SharedAt() || *info->SharedAt() < *earliest->SharedAt())) {
        earliest = info;
      }
    }
    // Without a single shared time there is no limit to clean up by, and the view log keeps its
    // entries.
    if (earliest != nullptr && earliest->SharedAt()) m_viewLog->RemoveGarbage(*earliest->SharedAt());

    std::set<std::string> listed;
    for (const auto& info : *m_infos) listed.insert(info->FileName());
    for (const auto& info : *m_shareInfos) listed.insert(info->FileName());
    // Texts stay only for logs still in one of the lists: with "a" and "b" stored and "b" and "c"
    // listed, "a" goes.
    std::erase_if(*m_logs, [&listed](const auto& entry) { return !listed.contains(entry.first); });

    // Stamped only after success, so a failed fetch does not hold back the next attempt.
    ClientTime::UpdateTimestampByNow(UpdateTimestampKey);
    if (done) done(*m_infos, *m_shareInfos);
  });
}

// A stored text is handed over at once, within the call; otherwise done runs later, and not at all
// if the address cannot be had.
void BattleLogCache::LoadLogAsync(const std::string& fileName, std::function<void(const std::string&)> done) {
  const auto cached = m_logs->find(fileName);
  if (cached != m_logs->end()) {
    if (done) done(cached->second);
    return;
  }
  if (m_server == nullptr) return;
  // Weak references let the cache go while a request runs. The text then still reaches done but is
  // not stored, whereas without the server the download is not started.
  std::weak_ptr<std::map<std::string, std::string>> logs = m_logs;
  std::weak_ptr<IBattleLogServer> server = m_server;
  m_server->GetBattleLogUrl(fileName,
                            [logs, server, fileName, done](std::shared_ptr<ServerData::GetBattleLogResponseData> answer) {
                              const auto download = server.lock();
                              if (answer == nullptr || !answer->logUrl || download == nullptr) return;
                              download->GetBattleLogData(*answer->logUrl, [logs, fileName, done](const std::string& text) {
                                if (const auto store = logs.lock()) (*store)[fileName] = text;
                                if (done) done(text);
                              });
                            });
}

// Empties the lists, which forces the next load to fetch, and the view log, which Fetch loads
// again. Downloaded texts stay until a fetch no longer lists them.
void BattleLogCache::ClearCache() {
  m_infos.reset();
  m_shareInfos.reset();
  m_viewLog.reset();
}

void BattleLogCache::SetReadedLog(const BattleLogInfo& info) {
  // The player's own logs have no read mark, and before the first Fetch there is no view log to
  // write to.
  if (!m_viewLog || info.IsMineLog()) return;
  if (info.SharedAt()) m_viewLog->Set(info.FileName(), *info.SharedAt());
}

void BattleLogCache::SaveReadedLog() {
  if (m_viewLog) m_viewLog->Save(false);
}

bool BattleLogCache::HasUnreadLog() const {
  // Lists not loaded yet, or just cleared, count as having nothing unread.
  if (!m_shareInfos) return false;
  return std::any_of(m_shareInfos->begin(), m_shareInfos->end(),
                     [](const std::shared_ptr<BattleLogInfo>& info) { return !info->IsReaded(); });
}
