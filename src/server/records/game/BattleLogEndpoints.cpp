/*
 * Builds the battle-log requests and compiles the JSON code of their records. Each constructor
 * hands RequestBasic a fixed path, an answer type for each status and a method name, then moves
 * its arguments into the fields that SerializeBody later writes. Values are adjusted only at
 * construction: kill counts are capped and an empty share comment becomes none. A long list of
 * likes is cut beforehand, by a static helper whose batches each fill one request.
 */
#include "server/records/game/BattleLogEndpoints.h"

#include <algorithm>
#include "engine/json/RecordDefine.h"

namespace pav::api {

// std::min bounds the counts from above only: 12000 becomes 9999, while 120 and -1 stay as they
// are. A value assigned to defeat or defeat_max after construction is not capped here.
PutBattleLogRequest::PutBattleLogRequest(std::int32_t quest_id_, std::string result_, std::int32_t rating_,
                                         std::int32_t defeat_, std::int32_t defeat_max_, std::string log_data_,
                                         std::string team_log_key_)
    : RequestBasic("battle_log/put",
                   {StatusEntry<PutBattleLogResponse200>(200), StatusEntry<PutBattleLogResponse400>(400),
                    StatusEntry<PutBattleLogResponse503>(503)},
                   "Put", "aes", 1),
      quest_id(quest_id_),
      result(std::move(result_)),
      rating(rating_),
      defeat(std::min(defeat_, kDefeatCap)),
      defeat_max(std::min(defeat_max_, kDefeatCap)),
      log_data(std::move(log_data_)),
      team_log_key(std::move(team_log_key_)) {}

GetBattleLogAllRequest::GetBattleLogAllRequest(std::int32_t z0)
    : RequestBasic("battle_log/all",
                   {StatusEntry<GetBattleLogAllResponse200>(200), StatusEntry<GetBattleLogAllResponse400>(400),
                    StatusEntry<GetBattleLogAllResponse503>(503)},
                   "Post", "aes", 1),
      _z0(z0) {}

// The path names no log and ends in a slash; the file name travels in the body.
GetBattleLogRequest::GetBattleLogRequest(std::string log_file_name_)
    : RequestBasic("battle_log/",
                   {StatusEntry<GetBattleLogResponse200>(200), StatusEntry<GetBattleLogResponse400>(400),
                    StatusEntry<GetBattleLogResponse503>(503)},
                   "Post", "aes", 1),
      log_file_name(std::move(log_file_name_)) {}

// Testing comment_ before its emptiness keeps a missing comment from being dereferenced. Both none
// and "" end as none, while "gg" is kept.
ShareBattleLogRequest::ShareBattleLogRequest(std::string log_file_name_, std::string sharing_scope_,
                                             std::optional<std::string> comment_)
    : RequestBasic("battle_log/share",
                   {StatusEntry<ShareBattleLogResponse200>(200), StatusEntry<ShareBattleLogResponse400>(400),
                    StatusEntry<ShareBattleLogResponse404>(404), StatusEntry<ShareBattleLogResponse503>(503)},
                   "Post", "aes", 1),
      log_file_name(std::move(log_file_name_)),
      sharing_scope(std::move(sharing_scope_)),
      comment(comment_ && !comment_->empty() ? std::move(comment_) : std::nullopt) {}

UnshareBattleLogRequest::UnshareBattleLogRequest(std::string log_file_name_)
    : RequestBasic("battle_log/unshare",
                   {StatusEntry<UnshareBattleLogResponse200>(200), StatusEntry<UnshareBattleLogResponse400>(400),
                    StatusEntry<UnshareBattleLogResponse404>(404), StatusEntry<UnshareBattleLogResponse503>(503)},
                   "Post", "aes", 1),
      log_file_name(std::move(log_file_name_)) {}

// The list is taken whole whatever its length. Keeping to kMaxEntries is up to the caller, who can
// build one request from each batch of SplitIntoRequests.
LikeBattleLogRequest::LikeBattleLogRequest(std::vector<LikeBattleLog> battle_log_like_list_)
    : RequestBasic("battle_log/like",
                   {StatusEntry<LikeBattleLogResponse200>(200), StatusEntry<LikeBattleLogResponse400>(400),
                    StatusEntry<LikeBattleLogResponse404>(404), StatusEntry<LikeBattleLogResponse503>(503)},
                   "Put", "aes", 1),
      battle_log_like_list(std::move(battle_log_like_list_)) {}

std::vector<std::vector<LikeBattleLog>> LikeBattleLogRequest::SplitIntoRequests(const std::vector<LikeBattleLog>& changes) {
  std::vector<std::vector<LikeBattleLog>> batches;
  // 250 changes give the half-open ranges 0 to 100, 100 to 200 and 200 to 250. With no changes the
  // loop never runs, so no empty batch arises.
  for (std::size_t at = 0; at < changes.size(); at += kMaxEntries) {
    // Without the min, the last of 250 changes' batches would reach for position 300, past the end
    // of the list.
    const auto end = changes.begin() + static_cast<std::ptrdiff_t>(std::min(changes.size(), at + kMaxEntries));
    // The rows are copied, so the batches stay valid after the caller's list is gone.
    batches.emplace_back(changes.begin() + static_cast<std::ptrdiff_t>(at), end);
  }
  return batches;
}

}  // namespace pav::api

namespace pav::api {

// One line for each ENGINE_JSON_RECORD of BattleLogRows.h and BattleLogEndpoints.h; a record added
// there gets its line here.
ENGINE_JSON_DEFINE(BattleLog)
ENGINE_JSON_DEFINE(SharedLogProfile)
ENGINE_JSON_DEFINE(LikeBattleLog)
ENGINE_JSON_DEFINE(PutBattleLogResponse200Data)
ENGINE_JSON_DEFINE(PutBattleLogRequest)
ENGINE_JSON_DEFINE(GetBattleLogAllResponse200Data)
ENGINE_JSON_DEFINE(GetBattleLogAllRequest)
ENGINE_JSON_DEFINE(GetBattleLogResponse200Data)
ENGINE_JSON_DEFINE(GetBattleLogRequest)
ENGINE_JSON_DEFINE(ShareBattleLogRequest)
ENGINE_JSON_DEFINE(UnshareBattleLogRequest)
ENGINE_JSON_DEFINE(LikeBattleLogRequest)

}  // namespace pav::api
