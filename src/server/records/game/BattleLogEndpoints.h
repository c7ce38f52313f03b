#pragma once

// battle_log/put, /all, / (the record's address), /share, /unshare and /like, with the log header
// and share profile that the shared-log feed answers with too.
//
// The requests; the rows they send and read are in BattleLogRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRecordFamily.h"
#include "server/records/game/BattleLogRows.h"

namespace pav::api {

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

class GetBattleLogAllRequest : public RequestBasic {
 public:
  explicit GetBattleLogAllRequest(std::int32_t _z0 = 0);
  std::int32_t _z0 = 0;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetBattleLogAllRequest, _z0)
using PavGetBattleLogAllRequest = PavRequest<GetBattleLogAllRequest>;

class GetBattleLogRequest : public RequestBasic {
 public:
  explicit GetBattleLogRequest(std::string log_file_name);
  std::string log_file_name;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(GetBattleLogRequest, log_file_name)
using PavGetBattleLogRequest = PavRequest<GetBattleLogRequest>;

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

class UnshareBattleLogRequest : public RequestBasic {
 public:
  explicit UnshareBattleLogRequest(std::string log_file_name);
  std::string log_file_name;
  std::string SerializeBody() const override { return WriteBody(*this); }
};
ENGINE_JSON_RECORD(UnshareBattleLogRequest, log_file_name)
using PavUnshareBattleLogRequest = PavRequest<UnshareBattleLogRequest>;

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
