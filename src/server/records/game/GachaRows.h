#pragma once

// The lottery: open gachas, rates, draws (held currency, paid, loot boxes), history, stamp cards
// and box gachas. The server draws; these records carry what it answered.
//
// The rows only (no JSON library): the requests that send and read them are in GachaEndpoints.h.

#include "server/records/ApiRows.h"
#include "server/records/EnumString.h"
#include "server/records/ResourceDeliverResult.h"
#include "server/records/SyncData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// What a unit prize meant for the account.
struct GachaUnitAnnotation {
  std::int32_t lv = 0;
  bool is_dup = false;
  std::vector<ResourceDeliverResult> dup_items;
};
ENGINE_JSON_RECORD(GachaUnitAnnotation, lv, is_dup, dup_items)

struct GachaPrizeResult {
  std::int32_t no = 0;
  ResourceDeliverResult prize;
  std::optional<GachaUnitAnnotation> prize_unit_ant;  // null unless the prize is a unit

  // A prize counts as a unit only with an annotation whose level is not 0.
  bool IsUnit() const;
};
ENGINE_JSON_RECORD(GachaPrizeResult, no, prize, prize_unit_ant)

// The five fields of a draw result (gacha/draw, /draw/payment, /lootbox/open and the history).
// The prize arrays are none when the answer has no such array (a past draw keeps that apart from
// an empty one).
struct GachaDrawResultFields {
  std::optional<std::vector<GachaPrizeResult>> main_prizes;
  std::optional<std::vector<ResourceDeliverResult>> extra_prizes;
  std::optional<std::vector<ResourceDeliverResult>> rnd_extra_prizes;
  std::int32_t actual_exec_num = 0;
  std::vector<ResourceDeliverResult> stamp_prizes;
};

struct GachaResultRecordResult : GachaDrawResultFields {};
ENGINE_JSON_RECORD(GachaResultRecordResult, main_prizes, extra_prizes, rnd_extra_prizes, actual_exec_num, stamp_prizes)

struct GachaResultRecord {
  std::int64_t log_at = 0;
  std::string gacha_id;
  GachaResultRecordResult result;
};
ENGINE_JSON_RECORD(GachaResultRecord, log_at, gacha_id, result)

struct GachaPrizeProbability {
  std::int32_t no = 0;
  std::string rid;
  std::int32_t val = 0;
  std::string p;  // display text, shown unchanged
};
ENGINE_JSON_RECORD(GachaPrizeProbability, no, rid, val, p)

struct GachaRarityProbability {
  std::string rid;
  std::string p;

  // The part after the last "." of rid: the rarity's name.
  std::string RarityName() const;
};
ENGINE_JSON_RECORD(GachaRarityProbability, rid, p)

// ---- gacha/list

struct GetGachaListResponse200Data {
  std::vector<std::string> gacha_ids;
};
ENGINE_JSON_RECORD(GetGachaListResponse200Data, gacha_ids)
using GetGachaListResponse200 = ApiResponse200<GetGachaListResponse200Data>;

// ---- gacha/probabilities

struct GetGachaProbabilitiesResponse200Data {
  std::vector<GachaPrizeProbability> prizes;
  std::vector<GachaRarityProbability> rarities;  // null reads as empty
};
ENGINE_JSON_RECORD(GetGachaProbabilitiesResponse200Data, prizes, rarities)

struct GetGachaProbabilitiesResponse422Data {
  enum class EnumRejectedReason : std::int32_t { unknown = 0, OUT_OF_SCHEDULE = 1, MISSMATCH_TO_PLATFORM = 2 };
  static constexpr EnumStringTable<3> EnumRejectedReasonData{
      {{0, "unknown"}, {1, "OUT_OF_SCHEDULE"}, {2, "MISSMATCH_TO_PLATFORM"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(GetGachaProbabilitiesResponse422Data, rejected_reason)

using GetGachaProbabilitiesResponse200 = ApiResponse200<GetGachaProbabilitiesResponse200Data>;
using GetGachaProbabilitiesResponse404 = ApiResponse404;
using GetGachaProbabilitiesResponse422 = ApiResponseWithData<GetGachaProbabilitiesResponse422Data>;

// ---- gacha/draw and gacha/draw/payment

struct DrawGachaResponse200Data : GachaDrawResultFields {};
ENGINE_JSON_RECORD(DrawGachaResponse200Data, main_prizes, extra_prizes, rnd_extra_prizes, actual_exec_num, stamp_prizes)

struct DrawGachaResponse422Data {
  enum class EnumRejectedReason : std::int32_t {
    unknown = 0,
    OUT_OF_SCHEDULE = 1,
    NOT_QUALIFIED = 2,
    LIMIT_OVER_OF_GACHA_TRIES = 3,
    NOT_ENOUGH_COST = 4,
    TOO_LARGE_NUM_OF_TRIALS = 5,
    MISSMATCH_TO_PLATFORM = 6,
  };
  static constexpr EnumStringTable<7> EnumRejectedReasonData{{{0, "unknown"},
                                                              {1, "OUT_OF_SCHEDULE"},
                                                              {2, "NOT_QUALIFIED"},
                                                              {3, "LIMIT_OVER_OF_GACHA_TRIES"},
                                                              {4, "NOT_ENOUGH_COST"},
                                                              {5, "TOO_LARGE_NUM_OF_TRIALS"},
                                                              {6, "MISSMATCH_TO_PLATFORM"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(DrawGachaResponse422Data, rejected_reason)

using DrawGachaResponse200 = ApiResponse200<DrawGachaResponse200Data>;
using DrawGachaResponse404 = ApiResponse404;
using DrawGachaResponse422 = ApiResponseWithData<DrawGachaResponse422Data>;

struct DrawGachaByPaymentResponse200Data : GachaDrawResultFields {};
ENGINE_JSON_RECORD(DrawGachaByPaymentResponse200Data, main_prizes, extra_prizes, rnd_extra_prizes, actual_exec_num,
                   stamp_prizes)

// Its own copy of the draw's reason table.
struct DrawGachaByPaymentResponse422Data : DrawGachaResponse422Data {};
ENGINE_JSON_RECORD(DrawGachaByPaymentResponse422Data, rejected_reason)

using DrawGachaByPaymentResponse200 = ApiResponse200<DrawGachaByPaymentResponse200Data>;
using DrawGachaByPaymentResponse404 = ApiResponse404;
using DrawGachaByPaymentResponse422 = ApiResponseWithData<DrawGachaByPaymentResponse422Data>;

// ---- gacha/lootbox/open

// Where an opened loot box comes from ("direct" for held loot boxes, "inbox" for one in the present
// box); the request takes it over, so that callers name the source without the request.
struct OpenLootBoxSourceEnum {
  enum class EnumSource : std::int32_t { unknown = 0, direct = 1, inbox = 2 };
  static constexpr EnumStringTable<3> EnumSourceData{{{0, "unknown"}, {1, "direct"}, {2, "inbox"}}};
};

struct OpenLootBoxResponse200Data : GachaDrawResultFields {};
ENGINE_JSON_RECORD(OpenLootBoxResponse200Data, main_prizes, extra_prizes, rnd_extra_prizes, actual_exec_num, stamp_prizes)

struct OpenLootBoxResponse422Data {
  enum class EnumRejectedReason : std::int32_t {
    unknown = 0,
    NOT_FOUND_MESSAGE = 1,
    NOT_EXPECTED_MESSAGE_REWARD = 2,
    SOMETHING_MESSAGE_ERROR = 3,
    OUT_OF_SCHEDULE = 4,
    NOT_QUALIFIED = 5,
    LIMIT_OVER_OF_GACHA_TRIES = 6,
    NOT_ENOUGH_COST = 7,
    TOO_LARGE_NUM_OF_TRIALS = 8,
    MISSMATCH_TO_PLATFORM = 9,
  };
  static constexpr EnumStringTable<10> EnumRejectedReasonData{{{0, "unknown"},
                                                               {1, "NOT_FOUND_MESSAGE"},
                                                               {2, "NOT_EXPECTED_MESSAGE_REWARD"},
                                                               {3, "SOMETHING_MESSAGE_ERROR"},
                                                               {4, "OUT_OF_SCHEDULE"},
                                                               {5, "NOT_QUALIFIED"},
                                                               {6, "LIMIT_OVER_OF_GACHA_TRIES"},
                                                               {7, "NOT_ENOUGH_COST"},
                                                               {8, "TOO_LARGE_NUM_OF_TRIALS"},
                                                               {9, "MISSMATCH_TO_PLATFORM"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(OpenLootBoxResponse422Data, rejected_reason)

using OpenLootBoxResponse200 = ApiResponse200<OpenLootBoxResponse200Data>;
using OpenLootBoxResponse404 = ApiResponse404;
using OpenLootBoxResponse422 = ApiResponseWithData<OpenLootBoxResponse422Data>;

// ---- gacha/history

struct GetGachaHistoryResponse200Data {
  std::vector<GachaResultRecord> history;
};
ENGINE_JSON_RECORD(GetGachaHistoryResponse200Data, history)
using GetGachaHistoryResponse200 = ApiResponse200<GetGachaHistoryResponse200Data>;

// ---- gacha/stamp_record/list, gacha/box_record/list

struct GetGachaStampRecordListResponse200Data {
  std::vector<GachaStampRecord> gacha_stamp_records;
};
ENGINE_JSON_RECORD(GetGachaStampRecordListResponse200Data, gacha_stamp_records)
using GetGachaStampRecordListResponse200 = ApiResponse200<GetGachaStampRecordListResponse200Data>;

struct GetBoxGachaRecordListResponse200Data {
  std::vector<BoxGachaRecord> boxgacha_records;
};
ENGINE_JSON_RECORD(GetBoxGachaRecordListResponse200Data, boxgacha_records)
using GetBoxGachaRecordListResponse200 = ApiResponse200<GetBoxGachaRecordListResponse200Data>;

}  // namespace pav::api
