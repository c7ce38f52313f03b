#pragma once

// A board-game play: start or resume, the suspended play, turns, item choice, the battle deck,
// battle and turn ends, and the end of the play.
//
// The rows only (no JSON library): the requests that send and read them are in SugorokuRecords.h.

#include "server/records/ApiRows.h"
#include "server/records/ResourceDeliverResult.h"
#include "server/records/events/SugorokuContext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// The continuation calls of a play name it by its transaction id only.
struct SugorokuTxidBody {
  std::string txid;
};
ENGINE_JSON_RECORD(SugorokuTxidBody, txid)

struct SugorokuContextData {
  std::optional<SugorokuContext> context;
};
ENGINE_JSON_RECORD(SugorokuContextData, context)

struct StartSugorokuGameRequestBody {
  std::int32_t stage_id = 0;
  std::string stage_file_ver;
  std::int32_t game_lv = 0;
  std::int32_t piece_chara_id = 0;
};
ENGINE_JSON_RECORD(StartSugorokuGameRequestBody, stage_id, stage_file_ver, game_lv, piece_chara_id)
struct StartSugorokuGameResponse200Data {
  std::string txid;
  std::optional<SugorokuContext> context;
  std::optional<SugorokuBattleDeck> saved_deck;
  std::int32_t piece_chara_id = 0;
};
ENGINE_JSON_RECORD(StartSugorokuGameResponse200Data, txid, context, saved_deck, piece_chara_id)

using QuerySugorokuSuspendedSessionRequestBody = ApiEmptyBody;
struct QuerySugorokuSuspendedSessionResponse200Data {
  std::int32_t stage_id = 0;
  std::optional<std::vector<std::int32_t>> stage_list;
};
ENGINE_JSON_RECORD(QuerySugorokuSuspendedSessionResponse200Data, stage_id, stage_list)

struct ExecSugorokuIngameTurnRequestBody {
  std::string txid;
  std::optional<std::string> selected_item_for_roll;  // null when no item, and when answering a branch
  std::int32_t select_branche = 0;                    // 0 for a roll
};
ENGINE_JSON_RECORD(ExecSugorokuIngameTurnRequestBody, txid, selected_item_for_roll, select_branche)
using ExecSugorokuIngameTurnResponse200Data = SugorokuContextData;

struct SelectSugorokuItemInGameRequestBody {
  std::string txid;
  std::string item_name;
};
ENGINE_JSON_RECORD(SelectSugorokuItemInGameRequestBody, txid, item_name)

struct SaveSugorokuBattleDeckRequestBody {
  std::string txid;
  SugorokuBattleDeck deck;
};
ENGINE_JSON_RECORD(SaveSugorokuBattleDeckRequestBody, txid, deck)

struct EndSugorokuIngameBattleRequestStatement {
  std::int32_t rating = 0;
};
ENGINE_JSON_RECORD(EndSugorokuIngameBattleRequestStatement, rating)

struct EndSugorokuIngameBattleRequestBody {
  PAV_API_ENUM_STRINGS(EnumResult, result, ResultIs, COMPLETE, FAILURE)
  std::string txid;
  std::string result;  // "COMPLETE" when the rating is above 0, else "FAILURE"
  EndSugorokuIngameBattleRequestStatement statement;
  std::vector<std::int32_t> used_unit_instances;
};
ENGINE_JSON_RECORD(EndSugorokuIngameBattleRequestBody, txid, result, statement, used_unit_instances)
struct EndSugorokuIngameBattleResponse200Data {
  std::optional<SugorokuContext> context;
  std::optional<SugorokuContext> next_stage_context;
};
ENGINE_JSON_RECORD(EndSugorokuIngameBattleResponse200Data, context, next_stage_context)

using EndSugorokuIngameTurnRequestBody = SugorokuTxidBody;

using EndSugorokuGameRequestBody = SugorokuTxidBody;
struct EndSugorokuGameResponse200Data {
  std::optional<std::vector<SugorokuMapContext>> map_summaries;
  std::optional<std::vector<ResourceDeliverResult>> rewards;
};
ENGINE_JSON_RECORD(EndSugorokuGameResponse200Data, map_summaries, rewards)

}  // namespace pav::api
