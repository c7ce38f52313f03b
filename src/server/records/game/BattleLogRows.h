#pragma once

// battle_log/put, /all, / (the record's address), /share, /unshare and /like, with the log header
// and share profile that the shared-log feed answers with too.
//
// The rows only (no JSON library): the requests that send and read them are in BattleLogEndpoints.h.

#include "server/records/ApiRows.h"
#include "server/records/EnumString.h"
#include "server/records/game/QuestRows.h"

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

// ---- battle_log/all

struct GetBattleLogAllResponse200Data {
  std::vector<BattleLog> battle_logs;
  std::vector<SharedLogProfile> shared_log_profs;
};
ENGINE_JSON_RECORD(GetBattleLogAllResponse200Data, battle_logs, shared_log_profs)

using GetBattleLogAllResponse200 = ApiResponse200<GetBattleLogAllResponse200Data>;
using GetBattleLogAllResponse400 = ApiResponse400;
using GetBattleLogAllResponse503 = ApiResponse503;

// ---- battle_log/ (the address of one log's record)

struct GetBattleLogResponse200Data {
  std::string log_url;
};
ENGINE_JSON_RECORD(GetBattleLogResponse200Data, log_url)

using GetBattleLogResponse200 = ApiResponse200<GetBattleLogResponse200Data>;
using GetBattleLogResponse400 = ApiResponse400;
using GetBattleLogResponse503 = ApiResponse503;

// ---- battle_log/share, /unshare

using ShareBattleLogResponse200 = ApiResponse200<void>;
using ShareBattleLogResponse400 = ApiResponse400;
using ShareBattleLogResponse404 = ApiResponse404;
using ShareBattleLogResponse503 = ApiResponse503;

using UnshareBattleLogResponse200 = ApiResponse200<void>;
using UnshareBattleLogResponse400 = ApiResponse400;
using UnshareBattleLogResponse404 = ApiResponse404;
using UnshareBattleLogResponse503 = ApiResponse503;

// ---- battle_log/like

using LikeBattleLogResponse200 = ApiResponse200<void>;
using LikeBattleLogResponse400 = ApiResponse400;
using LikeBattleLogResponse404 = ApiResponse404;
using LikeBattleLogResponse503 = ApiResponse503;

}  // namespace pav::api
