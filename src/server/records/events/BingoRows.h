/*
 * Holds the plain data that the bingo requests send and receive. Each struct is followed by an
 * ENGINE_JSON_RECORD that lists its fields, and those names are also the JSON keys. A LineStatus
 * sits inside a BingoRecord, which arrives either in the full list or as the updated_record of a
 * draw, an opened cell or a received reward. Optional members can be absent, which differs from an
 * empty list.
 */
#pragma once

// The bingo event: the player's cards, draws, opening a chosen cell, line and card rewards.
// Cell index = 6 x row + column; a line is a type ("Row", "Col", "Slash", "BackSlash") and an index.
//
// The rows only (no JSON library): the requests that send and read them are in BingoRecords.h.

#include "server/records/ApiRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

struct LineStatus {
  // This macro and the ENGINE_JSON_RECORD below both name line_type, so a rename has to reach
  // both, and it would change the JSON key too.
  PAV_API_ENUM_STRINGS(EnumLineType, line_type, LineTypeIs, Row, Col, Slash, BackSlash)
  PAV_API_ENUM_STRINGS(EnumLineStatus, line_status, LineStatusIs, complete, received)
  std::string line_type;
  std::int32_t line_index = 0;
  std::string line_status;
};
ENGINE_JSON_RECORD(LineStatus, line_type, line_index, line_status)

struct CompleteLine {
  // Names a line without its state; the state is in the line_statuses of a BingoRecord.
  std::string line_type;
  std::int32_t line_index = 0;
};
ENGINE_JSON_RECORD(CompleteLine, line_type, line_index)

// The state of one card.
struct BingoRecord {
  PAV_API_ENUM_STRINGS(EnumBingoStatus, bingo_status, BingoStatusIs, in_progress, complete, received)
  std::int32_t bingo_id = 0;
  // Cell indexes, not line indexes: 15 means row 2, column 3.
  std::optional<std::vector<std::int32_t>> open_indexes;
  std::optional<std::vector<LineStatus>> line_statuses;
  std::string bingo_status;
};
ENGINE_JSON_RECORD(BingoRecord, bingo_id, open_indexes, line_statuses, bingo_status)

using GetBingoRecordAllRequestBody = ApiEmptyBody;
struct GetBingoRecordAllResponse200Data {
  std::optional<std::vector<BingoRecord>> bingo_records;
};
ENGINE_JSON_RECORD(GetBingoRecordAllResponse200Data, bingo_records)

struct LotteryBingoRequestBody {
  std::int32_t bingo_id = 0;
  // How many draws one request makes, for example 10; the answer lists them in open_indexes.
  std::int32_t exec_num = 0;
};
ENGINE_JSON_RECORD(LotteryBingoRequestBody, bingo_id, exec_num)
struct LotteryBingoResponse200Data {
  std::int32_t open_index = 0;
  std::optional<std::vector<std::int32_t>> open_indexes;  // the draws, in order
  bool is_new_index = false;
  std::optional<std::vector<CompleteLine>> complete_lines;
  bool is_complete_bingo = false;
  std::optional<BingoRecord> updated_record;
};
ENGINE_JSON_RECORD(LotteryBingoResponse200Data, open_index, open_indexes, is_new_index, complete_lines, is_complete_bingo,
                   updated_record)
PAV_API_REJECTED_REASON(LotteryBingo, INVALID_BINGO, OUT_OF_SCHEDULE, NOT_ENOUGH_COST, OVER_EXECUTE)

struct OpenBingoRequestBody {
  std::int32_t bingo_id = 0;
  // The chosen cell, as 6 x row + column.
  std::int32_t target_index = 0;
};
ENGINE_JSON_RECORD(OpenBingoRequestBody, bingo_id, target_index)
struct OpenBingoResponse200Data {
  std::int32_t open_index = 0;
  bool is_new_index = false;
  std::optional<std::vector<CompleteLine>> complete_lines;
  bool is_complete_bingo = false;
  std::optional<BingoRecord> updated_record;
};
ENGINE_JSON_RECORD(OpenBingoResponse200Data, open_index, is_new_index, complete_lines, is_complete_bingo, updated_record)
PAV_API_REJECTED_REASON(OpenBingo, INVALID_BINGO, OUT_OF_SCHEDULE, NOT_ENOUGH_COST, ALREADY_OPEN_INDEX)

struct BingoUpdatedRecordData {
  // Both reward answers are aliases of this struct, so a field added here appears in both.
  std::optional<BingoRecord> updated_record;
};
ENGINE_JSON_RECORD(BingoUpdatedRecordData, updated_record)

struct ReceiveLineRewardRequestBody {
  PAV_API_ENUM_STRINGS(EnumLineType, line_type, LineTypeIs, Row, Col, Slash, BackSlash)
  std::int32_t bingo_id = 0;
  std::string line_type;
  // Counts lines of the given type from 0, unlike target_index, which counts cells: "Col" with 1
  // is the second column.
  std::int32_t index = 0;
};
ENGINE_JSON_RECORD(ReceiveLineRewardRequestBody, bingo_id, line_type, index)
using ReceiveLineRewardResponse200Data = BingoUpdatedRecordData;
PAV_API_REJECTED_REASON(ReceiveLineReward, INVALID_BINGO, INVALID_BINGO_LINE, OUT_OF_SCHEDULE, NOT_COMPLETE,
                        ALREADY_RECEIVED)

struct ReceiveCompleteRewardRequestBody {
  std::int32_t bingo_id = 0;
};
ENGINE_JSON_RECORD(ReceiveCompleteRewardRequestBody, bingo_id)
using ReceiveCompleteRewardResponse200Data = BingoUpdatedRecordData;
// Has no INVALID_BINGO_LINE, because this request names a card and no line.
PAV_API_REJECTED_REASON(ReceiveCompleteReward, INVALID_BINGO, OUT_OF_SCHEDULE, NOT_COMPLETE, ALREADY_RECEIVED)

}  // namespace pav::api
