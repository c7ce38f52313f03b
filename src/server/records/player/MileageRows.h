/*
 * Plain structs hold the bodies sent and the answers read, and the macro after each struct lists
 * the members that take part in the JSON, in the order they are written. The matching
 * ENGINE_JSON_DEFINE lines sit in MileageRecords.cpp, so a new struct needs an entry in both
 * places. Paged lists reuse the shared ItemsPage, RangeListStartBody and SequenceContinueBody
 * through aliases. The aliases and struct names follow the family names used in MileageRecords.h,
 * so renaming one means renaming the other.
 */
#pragma once

// Paid-currency lots with their expiry (VCR), the mileage program and the purchase tier.
//
// The rows only (no JSON library): the requests that send and read them are in MileageRecords.h.

#include "server/records/ApiRows.h"
#include "server/records/PagedList.h"
#include "server/records/ResourceOrder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// One lot of paid coin; an expiry the clock reads as no date means it never expires.
struct VcrBalanceRecord {
  // Declared non-negative below; expire has no such rule, because values that are no date carry a
  // meaning there.
  std::int32_t balance = 0;
  // 64 bits wide, so dates after January 2038 fit.
  std::int64_t expire = 0;
};
ENGINE_JSON_RECORD(VcrBalanceRecord, balance, expire)
ENGINE_JSON_NON_NEGATIVE(VcrBalanceRecord, balance)

struct GetVcrRecordListRequestBody {
  std::int32_t per_view = 0;
};
ENGINE_JSON_RECORD(GetVcrRecordListRequestBody, per_view)
using GetVcrRecordListResponse200Data = ItemsPage<VcrBalanceRecord>;

using GetVcrRecordListContinueRequestBody = SequenceContinueBody;
using GetVcrRecordListContinueResponse200Data = ItemsPage<VcrBalanceRecord>;

struct MileageProgramRecord {
  std::string program_id;
  std::int32_t point = 0;
  std::int32_t iterations = 0;
};
ENGINE_JSON_RECORD(MileageProgramRecord, program_id, point, iterations)

struct MileageItemCommittedPoint {
  std::string rid;
  std::int32_t gain = 0;
};
ENGINE_JSON_RECORD(MileageItemCommittedPoint, rid, gain)

struct MileageBenefit {
  // Optional, so a benefit can come without a reward; test it before reading rid or val.
  std::optional<ResourceOrder> reward;
  std::int32_t point = 0;
};
ENGINE_JSON_RECORD(MileageBenefit, reward, point)

struct GetMileageRequestBody {
  std::string program_id;
};
ENGINE_JSON_RECORD(GetMileageRequestBody, program_id)
struct GetMileageResponse200Data {
  // May be empty even in a 200 answer, so a caller has to check it before using the program's
  // point.
  std::optional<MileageProgramRecord> program_record;
};
ENGINE_JSON_RECORD(GetMileageResponse200Data, program_record)
PAV_API_REJECTED_REASON(GetMileage, OUT_OF_SCHEDULE, HAS_INVALID_MATERIAL, HAS_CANT_CONSUMABLE_MATERIAL, NOT_ENOUGH_MATERIAL)

using GetMileageRecordListRequestBody = RangeListStartBody;
using GetMileageRecordListResponse200Data = ItemsPage<MileageProgramRecord>;

using GetMileageRecordListContinueRequestBody = SequenceContinueBody;
using GetMileageRecordListContinueResponse200Data = ItemsPage<MileageProgramRecord>;

struct CommitMileageItemRequestBody {
  std::string program_id;
  std::vector<ResourceOrder> items;
};
ENGINE_JSON_RECORD(CommitMileageItemRequestBody, program_id, items)
struct CommitMileageItemResponse200Data {
  // The three parts of the answer are separate optionals, and one being filled says nothing about
  // the others.
  std::optional<std::vector<MileageItemCommittedPoint>> committed_point;
  std::optional<std::vector<MileageBenefit>> benefits;
  std::optional<MileageProgramRecord> program_record;
};
ENGINE_JSON_RECORD(CommitMileageItemResponse200Data, committed_point, benefits, program_record)
PAV_API_REJECTED_REASON(CommitMileageItem, OUT_OF_SCHEDULE, HAS_INVALID_MATERIAL, HAS_CANT_CONSUMABLE_MATERIAL,
                        NOT_ENOUGH_MATERIAL)

struct ConfirmPutchaseTierRequestBody {
  // The wire strings have a dot where the names have an underscore.
  enum class EnumTier : std::int32_t { unknown = 0, jp_low = 1, jp_middle = 2, jp_adult = 3 };
  // Each number must equal the EnumTier value of the same tier, since TierIs returns a plain
  // integer to be compared with the enum. A new tier needs an enum value, a row here and a larger
  // table size.
  static constexpr EnumStringTable<4> EnumTierData{{{0, "unknown"}, {1, "jp.low"}, {2, "jp.middle"}, {3, "jp.adult"}}};
  // Looks the string up at each call, so it follows later changes to tier: "jp.middle" gives 2.
  std::int32_t TierIs() const { return EnumStringIs(EnumTierData, tier); }
  // The string is what goes on the wire; the enum number is never among the JSON members.
  std::string tier;
};
ENGINE_JSON_RECORD(ConfirmPutchaseTierRequestBody, tier)
PAV_API_REJECTED_REASON(ConfirmPutchaseTier, ALREADY_CONFIRMED_PAYMENT_TIER, FORBIDDEN_REQUEST)

}  // namespace pav::api
