#pragma once

// battle_log/put, /all, / (the record's address), /share, /unshare and /like, with the log header
// and share profile that the shared-log feed answers with too.

#include "server/records/ApiRecordFamily.h"
#include "server/records/EnumString.h"
#include "server/records/game/QuestEndpoints.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

struct BattleLogSharingScopeEnum {
  enum class EnumSharingScope : std::int32_t { unknown = 0, fwr = 1, fnd = 2 };
  static constexpr EnumStringTable<3> EnumSharingScopeData{{{0, "unknown"}, {1, "fwr"}, {2, "fnd"}}};
};

// The header of one stored log.
struct BattleLog {
  std::string player_code;
  std::string log_file_name;
  std::int32_t quest_id = 0;
  std::string result;
  std::int32_t rating = 0;
  std::int32_t defeat = 0;
  std::int32_t defeat_max = 0;
  std::int32_t training_rank = 0;
  BattleTeamSnapshot team;
  std::int32_t version = 0;
  std::string fmt_ver;
  std::int64_t created_at = 0;
};
ENGINE_JSON_RECORD(BattleLog, player_code, log_file_name, quest_id, result, rating, defeat, defeat_max, training_rank, team,
                   version, fmt_ver, created_at)

// The share of one log. A null name or comment reads as empty.
struct SharedLogProfile : BattleLogSharingScopeEnum {
  std::string log_file_name;
  std::string name;
  std::string sharing_scope;
  std::int32_t like_count = 0;
  std::string comment;
  std::int64_t shared_at = 0;

  std::int32_t SharingScopeIs() const { return EnumStringIs(EnumSharingScopeData, sharing_scope); }
};
ENGINE_JSON_RECORD(SharedLogProfile, log_file_name, name, sharing_scope, like_count, comment, shared_at)

// One like change: order 1 likes, 2 takes the like back.
struct LikeBattleLog {
  std::string player_code;
  std::string log_file_name;
  std::int32_t order = 0;
};
ENGINE_JSON_RECORD(LikeBattleLog, player_code, log_file_name, order)

// ---- battle_log/put

struct PutBattleLogResponse200Data {
  std::string log_file_name;
};
ENGINE_JSON_RECORD(PutBattleLogResponse200Data, log_file_name)

using PutBattleLogResponse200 = ApiResponse200<PutBattleLogResponse200Data>;
using PutBattleLogResponse400 = ApiResponse400;
using PutBattleLogResponse503 = ApiResponse503;

class PutBattleLogRequest : public RequestBasic, public QuestResultEnum {
 public:
  // The kill counts of an everyone's-kill battle are capped at kDefeatCap; -1 (no such quest)
  // passes unchanged.
  static constexpr std::int32_t kDefeatCap = 9999;

  PutBattleLogRequest(std::int32_t quest_id, std::string result, std::int32_t rating, std::int32_t defeat,
                      std::int32_t defeat_max, std::string log_data, std::string team_log_key);
  std::int32_t quest_id = 0;
  std::string result;
  std::int32_t rating = 0;
  std::int32_t defeat = 0;
  std::int32_t defeat_max = 0;
  std::string log_data;  // the battle record's JSON text, sent as one string
  std::string team_log_key;

  std::int32_t ResultIs() const { return EnumStringIs(EnumResultData, result); }
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(PutBattleLogRequest, quest_id, result, rating, defeat, defeat_max, log_data, team_log_key)
using PavPutBattleLogRequest = PavRequest<PutBattleLogRequest>;

// ---- battle_log/all

struct GetBattleLogAllResponse200Data {
  std::vector<BattleLog> battle_logs;
  std::vector<SharedLogProfile> shared_log_profs;
};
ENGINE_JSON_RECORD(GetBattleLogAllResponse200Data, battle_logs, shared_log_profs)

using GetBattleLogAllResponse200 = ApiResponse200<GetBattleLogAllResponse200Data>;
using GetBattleLogAllResponse400 = ApiResponse400;
using GetBattleLogAllResponse503 = ApiResponse503;

class GetBattleLogAllRequest : public RequestBasic {
 public:
  explicit GetBattleLogAllRequest(std::int32_t _z0 = 0);
  std::int32_t _z0 = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetBattleLogAllRequest, _z0)
using PavGetBattleLogAllRequest = PavRequest<GetBattleLogAllRequest>;

// ---- battle_log/ (the address of one log's record)

struct GetBattleLogResponse200Data {
  std::string log_url;
};
ENGINE_JSON_RECORD(GetBattleLogResponse200Data, log_url)

using GetBattleLogResponse200 = ApiResponse200<GetBattleLogResponse200Data>;
using GetBattleLogResponse400 = ApiResponse400;
using GetBattleLogResponse503 = ApiResponse503;

class GetBattleLogRequest : public RequestBasic {
 public:
  explicit GetBattleLogRequest(std::string log_file_name);
  std::string log_file_name;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetBattleLogRequest, log_file_name)
using PavGetBattleLogRequest = PavRequest<GetBattleLogRequest>;

// ---- battle_log/share, /unshare

using ShareBattleLogResponse200 = ApiResponse200<void>;
using ShareBattleLogResponse400 = ApiResponse400;
using ShareBattleLogResponse404 = ApiResponse404;
using ShareBattleLogResponse503 = ApiResponse503;

class ShareBattleLogRequest : public RequestBasic, public BattleLogSharingScopeEnum {
 public:
  // An empty comment is sent as null.
  ShareBattleLogRequest(std::string log_file_name, std::string sharing_scope, std::optional<std::string> comment);
  std::string log_file_name;
  std::string sharing_scope;
  std::optional<std::string> comment;

  std::int32_t SharingScopeIs() const { return EnumStringIs(EnumSharingScopeData, sharing_scope); }
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(ShareBattleLogRequest, log_file_name, sharing_scope, comment)
using PavShareBattleLogRequest = PavRequest<ShareBattleLogRequest>;

using UnshareBattleLogResponse200 = ApiResponse200<void>;
using UnshareBattleLogResponse400 = ApiResponse400;
using UnshareBattleLogResponse404 = ApiResponse404;
using UnshareBattleLogResponse503 = ApiResponse503;

class UnshareBattleLogRequest : public RequestBasic {
 public:
  explicit UnshareBattleLogRequest(std::string log_file_name);
  std::string log_file_name;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(UnshareBattleLogRequest, log_file_name)
using PavUnshareBattleLogRequest = PavRequest<UnshareBattleLogRequest>;

// ---- battle_log/like

using LikeBattleLogResponse200 = ApiResponse200<void>;
using LikeBattleLogResponse400 = ApiResponse400;
using LikeBattleLogResponse404 = ApiResponse404;
using LikeBattleLogResponse503 = ApiResponse503;

class LikeBattleLogRequest : public RequestBasic {
 public:
  static constexpr std::size_t kMaxEntries = 100;

  explicit LikeBattleLogRequest(std::vector<LikeBattleLog> battle_log_like_list);
  std::vector<LikeBattleLog> battle_log_like_list;
  std::string SerializeBody() const override { return WriteBody(*this); }

  // The changes cut into lists of at most kMaxEntries, in order; none for no change.
  static std::vector<std::vector<LikeBattleLog>> SplitIntoRequests(const std::vector<LikeBattleLog>& changes);
};
ENGINE_JSON_RECORD(LikeBattleLogRequest, battle_log_like_list)
using PavLikeBattleLogRequest = PavRequest<LikeBattleLogRequest>;

}  // namespace pav::api
