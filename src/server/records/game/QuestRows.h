/*
 * Data structs for the quest requests and answers, with small string tables that turn enumerated
 * texts into numbers. A run starts with quest/start, whose answer brings a txid, and is closed by
 * quest/end with a txid and a result; quest/cycle_exec does its runs in a single exchange. The
 * record list is paged: the first answer's sequence_token feeds the continue request, and so on
 * until a token is empty. Enumerated values stay as text in the structs, and the ...Is() methods
 * look them up on each call.
 */
#pragma once

// quest/start, quest/end, quest/cycle_exec, the paged quest records and quest/masters_team, with
// the deck snapshots that the battle logs share.
//
// The rows only (no JSON library): the requests that send and read them are in QuestEndpoints.h.

#include "server/records/ApiRows.h"
#include "server/records/EnumString.h"
#include "server/records/ResourceOrder.h"
#include "server/records/SyncData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// ---- deck snapshots

struct TeamSlotUnitSnapshot {
  // Carried along for the reader of the raw list; ReadUnits neither sorts by it nor returns it.
  std::int32_t slot = 0;
  std::string unit;  // JSON text of one PlayerUnit; empty (or null) for an empty slot
};
ENGINE_JSON_RECORD(TeamSlotUnitSnapshot, slot, unit)

// A deck as it went into one battle.
struct BattleTeamSnapshot {
  // The Read methods don't look at the version, so a changed text format would have to be told
  // apart before calling them.
  std::int32_t format_ver = 0;
  // The units stay as text until ReadUnits is called, and each call parses them again; keep the
  // result when it is needed more than once.
  std::vector<TeamSlotUnitSnapshot> units;
  std::string bom;     // JSON text of one PlayerBom; empty when none
  std::string rental;  // JSON text of one PlayerUnit; empty when none

  // The units of the occupied slots in slot-list order, each with instance_id 0. Empty and
  // unreadable slot texts are dropped (the latter logged).
  std::vector<PlayerUnit> ReadUnits() const;
  // None when the text is empty or can't be read; otherwise the bom with instance_id 0.
  std::optional<PlayerBom> ReadBom() const;
  // Same rule as ReadBom, applied to the rental text.
  std::optional<PlayerUnit> ReadRental() const;
};
ENGINE_JSON_RECORD(BattleTeamSnapshot, format_ver, units, bom, rental)

// ---- quest/start

struct StartQuestRequestStatementUseDeck {
  // The default names the section, so a caller that sets just the number still sends a complete
  // deck reference.
  std::string section = "unit_deck";
  std::int32_t no = 0;
};
ENGINE_JSON_RECORD(StartQuestRequestStatementUseDeck, section, no)

struct StartQuestRequestStatement {
  // Has to be asked for explicitly, because declaring the constructor below removes the implicit
  // one.
  StartQuestRequestStatement() = default;
  // rental_unit_iid is forced to 0 when rental_unit is none or empty: no unit without its owner.
  StartQuestRequestStatement(StartQuestRequestStatementUseDeck use_deck, std::optional<std::string> rental_unit,
                             std::int32_t rental_unit_iid, std::vector<std::int32_t> t_menus, std::int32_t r_mode);

  StartQuestRequestStatementUseDeck use_deck;
  // Must stay declared before rental_unit_iid: members are initialized in declaration order, and
  // the constructor decides the id by looking at this one.
  std::optional<std::string> rental_unit;  // the friend's player code; null without a friend
  // The rule of the constructor holds at construction only. Code that later clears rental_unit has
  // to zero this field itself.
  std::int32_t rental_unit_iid = 0;
  std::vector<std::int32_t> t_menus;  // never null
  std::int32_t r_mode = 0;
};
ENGINE_JSON_RECORD(StartQuestRequestStatement, use_deck, rental_unit, rental_unit_iid, t_menus, r_mode)

struct QuestGameDropItem {
  std::int32_t slot = 0;
  ResourceOrder item;
};
ENGINE_JSON_RECORD(QuestGameDropItem, slot, item)

struct StartQuestResponse200Data {
  // quest/end has a field of the same name, so the text must outlive this answer if the run is to
  // be closed with it.
  std::string txid;
  // Plain vectors in this struct: a null array in the answer becomes an empty list, so they can be
  // looped over without a test.
  std::vector<ResourceOrder> prepaid_costs;
  std::vector<ResourceOrder> postpaid_costs;
  std::vector<QuestGameDropItem> drop_list;
  std::vector<ResourceOrder> sub_skill_list;
};
ENGINE_JSON_RECORD(StartQuestResponse200Data, txid, prepaid_costs, postpaid_costs, drop_list, sub_skill_list)

// The refusal reasons of quest/start, quest/end and quest/cycle_exec.
struct StartQuestResponse422Data {
  // The numbers are repeated in the table below and nothing ties the two together at compile time,
  // so a new reason has to be added to both with the same value.
  enum class EnumRejectedReason : std::int32_t {
    unknown = 0,
    INVALID_QUEST = 1,
    MISSING_STATEMENT = 2,
    INVALID_STATEMENT = 3,
    OUT_OF_SCHEDULE = 4,
    NOT_QUALIFIED = 5,
    LIMIT_OVER_OF_QUEST_EXEC = 6,
    NOT_ENOUGH_COST = 7,
    TOO_LARGE_NUM_OF_CYCLE_EXEC = 8,
  };
  // The size counts the zero entry too: eight reasons and "unknown" make 9. Adding a ninth reason
  // means raising it to 10.
  static constexpr EnumStringTable<9> EnumRejectedReasonData{{{0, "unknown"},
                                                              {1, "INVALID_QUEST"},
                                                              {2, "MISSING_STATEMENT"},
                                                              {3, "INVALID_STATEMENT"},
                                                              {4, "OUT_OF_SCHEDULE"},
                                                              {5, "NOT_QUALIFIED"},
                                                              {6, "LIMIT_OVER_OF_QUEST_EXEC"},
                                                              {7, "NOT_ENOUGH_COST"},
                                                              {8, "TOO_LARGE_NUM_OF_CYCLE_EXEC"}}};
  // Kept as received, so a reason that isn't in the table can still be logged by its text even
  // though the lookup gives 0.
  std::string rejected_reason;
  // The comparison is exact, including letter case: "NOT_ENOUGH_COST" gives 7 and
  // "not_enough_cost" gives 0. A result of 0 means an unrecognized reason, not the absence of a
  // refusal.
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(StartQuestResponse422Data, rejected_reason)

using StartQuestResponse200 = ApiResponse200<StartQuestResponse200Data>;
using StartQuestResponse400 = ApiResponse400;
using StartQuestResponse422 = ApiResponseWithData<StartQuestResponse422Data>;
using StartQuestResponse503 = ApiResponse503;

// ---- quest/end

// "COMPLETE" for a victory, "FAILURE" for a defeat.
struct QuestResultEnum {
  // Lives in a base without data members, so the request and the answer of quest/end share the
  // numbers while neither gains a JSON field.
  enum class EnumResult : std::int32_t { unknown = 0, COMPLETE = 1, FAILURE = 2 };
  static constexpr EnumStringTable<3> EnumResultData{{{0, "unknown"}, {1, "COMPLETE"}, {2, "FAILURE"}}};
};

struct EndQuestRequestStatement {
  std::int32_t rating = 0;
  std::int32_t ec_score = 0;
  // Left empty it goes out as [], so a run without loot needs no special handling.
  std::vector<std::int32_t> loot_list;  // never null
};
ENGINE_JSON_RECORD(EndQuestRequestStatement, rating, ec_score, loot_list)

struct EndQuestResponse200DataReportRegularRewards {
  std::int32_t rank_exp = 0;
  std::int32_t unit_exp = 0;
  std::int32_t unit_pt = 0;
  std::int32_t gold = 0;
};
ENGINE_JSON_RECORD(EndQuestResponse200DataReportRegularRewards, rank_exp, unit_exp, unit_pt, gold)

struct EndQuestResponse200DataReport {
  // Fixed amounts as plain numbers; the lists after it hold resources, one list per origin. A null
  // list reads as empty, so a total can simply walk all five.
  EndQuestResponse200DataReportRegularRewards regular_rewards;
  std::vector<ResourceOrder> initial_rewards;
  std::vector<ResourceOrder> master_rewards;
  std::vector<ResourceOrder> clear_rewards;
  std::vector<ResourceOrder> loot_rewards;
  std::vector<ResourceOrder> sub_skill_rewards;
};
ENGINE_JSON_RECORD(EndQuestResponse200DataReport, regular_rewards, initial_rewards, master_rewards, clear_rewards,
                   loot_rewards, sub_skill_rewards)

struct EndQuestResponse200Data : QuestResultEnum {
  std::int32_t quest_id = 0;
  // The text decides; call ResultIs for the number, where "COMPLETE" is 1 and "FAILURE" is 2.
  std::string result;
  std::vector<ResourceOrder> postpaid_costs;
  EndQuestResponse200DataReport report;
  std::string team_log_key;
  std::int32_t ResultIs() const { return EnumStringIs(EnumResultData, result); }
};
ENGINE_JSON_RECORD(EndQuestResponse200Data, quest_id, result, postpaid_costs, report, team_log_key)

struct EndQuestResponse422Data : StartQuestResponse422Data {};
// A type of its own, though it adds nothing, so it needs its own record line; the field it names
// is the inherited one.
ENGINE_JSON_RECORD(EndQuestResponse422Data, rejected_reason)

using EndQuestResponse200 = ApiResponse200<EndQuestResponse200Data>;
using EndQuestResponse400 = ApiResponse400;
using EndQuestResponse422 = ApiResponseWithData<EndQuestResponse422Data>;
using EndQuestResponse503 = ApiResponse503;

// ---- quest/cycle_exec

struct CycleExecQuestRequestStatementUseDeck {
  std::string section = "unit_deck";
  // Starts at 0, so set it before sending; the cases in the tests use deck numbers from 1.
  std::int32_t no = 0;
};
ENGINE_JSON_RECORD(CycleExecQuestRequestStatementUseDeck, section, no)

struct CycleExecQuestRequestStatement {
  CycleExecQuestRequestStatementUseDeck use_deck;
};
ENGINE_JSON_RECORD(CycleExecQuestRequestStatement, use_deck)

struct CycleExecQuestResponse200DataReportRegularRewards {
  std::int32_t rank_exp = 0;
  std::int32_t unit_exp = 0;
  std::int32_t unit_pt = 0;
  std::int32_t gold = 0;
};
ENGINE_JSON_RECORD(CycleExecQuestResponse200DataReportRegularRewards, rank_exp, unit_exp, unit_pt, gold)

struct CycleExecQuestResponse200DataReport {
  CycleExecQuestResponse200DataReportRegularRewards regular_rewards;
  // Not the same set as in the quest/end report: skip_rewards is added, while initial_rewards and
  // master_rewards don't exist here.
  std::vector<ResourceOrder> clear_rewards;
  std::vector<ResourceOrder> loot_rewards;
  std::vector<ResourceOrder> skip_rewards;
  std::vector<ResourceOrder> sub_skill_rewards;
};
ENGINE_JSON_RECORD(CycleExecQuestResponse200DataReport, regular_rewards, clear_rewards, loot_rewards, skip_rewards,
                   sub_skill_rewards)

struct CycleExecQuestResponse200Data {
  std::int32_t quest_id = 0;
  // One answer covers the whole batch, so the count is needed to relate costs and report to single
  // runs.
  std::int32_t num_of_exec = 0;
  std::vector<ResourceOrder> costs;
  CycleExecQuestResponse200DataReport report;
};
ENGINE_JSON_RECORD(CycleExecQuestResponse200Data, quest_id, num_of_exec, costs, report)

struct CycleExecQuestResponse422Data : StartQuestResponse422Data {};
// The inherited table supplies RejectedReasonIs, so the numbers match those of quest/start.
ENGINE_JSON_RECORD(CycleExecQuestResponse422Data, rejected_reason)

using CycleExecQuestResponse200 = ApiResponse200<CycleExecQuestResponse200Data>;
using CycleExecQuestResponse400 = ApiResponse400;
using CycleExecQuestResponse422 = ApiResponseWithData<CycleExecQuestResponse422Data>;
using CycleExecQuestResponse503 = ApiResponse503;

// ---- quest/record/list and its continuation

struct GetQuestRecordListSeqStartResponse200Data {
  // Being optional, it lets the reader tell a page without the field from a page with zero
  // records.
  std::optional<std::vector<QuestRecord>> items;  // none when the answer left it out
  // Null reads as an empty string, so one empty() test covers both ways to end the list.
  std::string sequence_token;                     // null or empty ends the list
};
ENGINE_JSON_RECORD(GetQuestRecordListSeqStartResponse200Data, items, sequence_token)

struct GetQuestRecordListSeqContinueResponse200Data {
  // Test it separately from the token: a page may lack records and still name a next page.
  std::optional<std::vector<QuestRecord>> items;
  // Replaces the token that was sent; the next continue request has to use this one.
  std::string sequence_token;
};
ENGINE_JSON_RECORD(GetQuestRecordListSeqContinueResponse200Data, items, sequence_token)

using GetQuestRecordListSeqStartResponse200 = ApiResponse200<GetQuestRecordListSeqStartResponse200Data>;
using GetQuestRecordListSeqStartResponse400 = ApiResponse400;
using GetQuestRecordListSeqStartResponse503 = ApiResponse503;
using GetQuestRecordListSeqContinueResponse200 = ApiResponse200<GetQuestRecordListSeqContinueResponse200Data>;
using GetQuestRecordListSeqContinueResponse400 = ApiResponse400;
using GetQuestRecordListSeqContinueResponse503 = ApiResponse503;

// ---- quest/masters_team

struct QuestTeamLog {
  enum class EnumLogSharingScope : std::int32_t { unknown = 0, fwr = 1, fnd = 2 };
  // The texts are lower case and matched exactly, so "fnd" gives 2 but "FWR" gives 0.
  static constexpr EnumStringTable<3> EnumLogSharingScopeData{{{0, "unknown"}, {1, "fwr"}, {2, "fnd"}}};

  std::string name;
  std::string player_code;
  std::string log_file_name;
  std::string log_sharing_scope;
  // A nested object, but its units, bom and rental are still JSON texts inside it; go through the
  // Read methods to get records.
  BattleTeamSnapshot team;
  // 64 bits wide, unlike the other numbers here, so don't narrow it to std::int32_t when copying.
  std::int64_t created_at = 0;

  std::int32_t LogSharingScopeIs() const { return EnumStringIs(EnumLogSharingScopeData, log_sharing_scope); }
};
ENGINE_JSON_RECORD(QuestTeamLog, name, player_code, log_file_name, log_sharing_scope, team, created_at)

struct GetQuestMastersTeamListResponse200Data {
  // Not optional, so no teams and a null list look the same to the reader: an empty vector.
  std::vector<QuestTeamLog> team_logs;
};
ENGINE_JSON_RECORD(GetQuestMastersTeamListResponse200Data, team_logs)

using GetQuestMastersTeamListResponse200 = ApiResponse200<GetQuestMastersTeamListResponse200Data>;
using GetQuestMastersTeamListResponse400 = ApiResponse400;
using GetQuestMastersTeamListResponse503 = ApiResponse503;

}  // namespace pav::api
