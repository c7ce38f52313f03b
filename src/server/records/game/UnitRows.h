#pragma once

// The player's units: the full load, one unit, level-up, class change, awakening, awakening
// points, EX skills, the unique weapon, protection and discarding.
//
// The rows only (no JSON library): the requests that send and read them are in UnitEndpoints.h.

#include "server/records/ApiRows.h"
#include "server/records/EnumString.h"
#include "server/records/ResourceOrder.h"
#include "server/records/SyncData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// One reinforcement item of a unique weapon.
struct EnhanceItemOrderForUqw {
  std::int32_t id = 0;
  std::int32_t quantity = 0;
};
ENGINE_JSON_RECORD(EnhanceItemOrderForUqw, id, quantity)

// ---- unit/all, unit/

struct GetUnitAllResponse200Data {
  std::optional<std::vector<PlayerUnit>> units;  // none when the answer left it out
};
ENGINE_JSON_RECORD(GetUnitAllResponse200Data, units)
using GetUnitAllResponse200 = ApiResponse200<GetUnitAllResponse200Data>;

struct GetUnitResponse200Data {
  PlayerUnit unit;
};
ENGINE_JSON_RECORD(GetUnitResponse200Data, unit)
using GetUnitResponse200 = ApiResponse200<GetUnitResponse200Data>;

// ---- unit/enhancement (level-up with experience materials)

struct EnhanceUnitResponse200Data {
  PlayerUnit unit;
  ResourceOrder cost;
};
ENGINE_JSON_RECORD(EnhanceUnitResponse200Data, unit, cost)

struct EnhanceUnitResponse422Data {
  enum class EnumRejectedReason : std::int32_t {
    unknown = 0,
    HAS_INVALID_MATERIAL = 1,
    HAS_CANT_CONSUMABLE_MATERIAL = 2,
    NOT_ENOUGH_MATERIAL = 3,
  };
  static constexpr EnumStringTable<4> EnumRejectedReasonData{
      {{0, "unknown"}, {1, "HAS_INVALID_MATERIAL"}, {2, "HAS_CANT_CONSUMABLE_MATERIAL"}, {3, "NOT_ENOUGH_MATERIAL"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(EnhanceUnitResponse422Data, rejected_reason)

using EnhanceUnitResponse200 = ApiResponse200<EnhanceUnitResponse200Data>;
using EnhanceUnitResponse422 = ApiResponseWithData<EnhanceUnitResponse422Data>;

// ---- unit/upgrade (class change)

struct UpgradeUnitResponse200Data {
  PlayerUnit unit;
};
ENGINE_JSON_RECORD(UpgradeUnitResponse200Data, unit)

struct UpgradeUnitResponse422Data {
  enum class EnumRejectedReason : std::int32_t {
    unknown = 0,
    CONDITIONS_VIOLATION = 1,
    THERE_NO_UPGRADE = 2,
    NOT_ENOUGH_COST = 3,
  };
  static constexpr EnumStringTable<4> EnumRejectedReasonData{
      {{0, "unknown"}, {1, "CONDITIONS_VIOLATION"}, {2, "THERE_NO_UPGRADE"}, {3, "NOT_ENOUGH_COST"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(UpgradeUnitResponse422Data, rejected_reason)

using UpgradeUnitResponse200 = ApiResponse200<UpgradeUnitResponse200Data>;
using UpgradeUnitResponse422 = ApiResponseWithData<UpgradeUnitResponse422Data>;

// ---- unit/awakening

struct AwakeningUnitResponse200Data {
  std::int32_t _z0 = 0;
};
ENGINE_JSON_RECORD(AwakeningUnitResponse200Data, _z0)

struct AwakeningUnitResponse422Data {
  enum class EnumRejectedReason : std::int32_t {
    unknown = 0,
    NOT_ENOUGH_WALLET_FOR_RESET = 1,
    HAS_INVALID_SKILL_ID = 2,
    NOT_ENOUGH_SKILL_SLOT = 3,
    NOT_ENOUGH_SKILL_POINT = 4,
    HAS_INVALID_SLOT = 5,
    ALREADY_EMPTY_SLOT = 6,
  };
  static constexpr EnumStringTable<7> EnumRejectedReasonData{{{0, "unknown"},
                                                              {1, "NOT_ENOUGH_WALLET_FOR_RESET"},
                                                              {2, "HAS_INVALID_SKILL_ID"},
                                                              {3, "NOT_ENOUGH_SKILL_SLOT"},
                                                              {4, "NOT_ENOUGH_SKILL_POINT"},
                                                              {5, "HAS_INVALID_SLOT"},
                                                              {6, "ALREADY_EMPTY_SLOT"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(AwakeningUnitResponse422Data, rejected_reason)

using AwakeningUnitResponse200 = ApiResponse200<AwakeningUnitResponse200Data>;
using AwakeningUnitResponse422 = ApiResponseWithData<AwakeningUnitResponse422Data>;

// ---- sales/exchange/unit_awaking_pt

struct ExchangeUnitAwakingPtResponse200Data {
  std::int32_t _z0 = 0;
};
ENGINE_JSON_RECORD(ExchangeUnitAwakingPtResponse200Data, _z0)

struct ExchangeUnitAwakingPtResponse422Data {
  enum class EnumRejectedReason : std::int32_t {
    unknown = 0,
    OUT_OF_SCHEDULE = 1,
    LIMIT_OVER_OF_EXCHANGE_COUNT = 2,
    NOT_ENOUGH_CURRENCY = 3,
    MISSMATCH_TO_PLATFORM = 4,
    INVALID_TARGET = 5,
    TARGET_IS_REACHED_LIMIT = 6,
  };
  static constexpr EnumStringTable<7> EnumRejectedReasonData{{{0, "unknown"},
                                                              {1, "OUT_OF_SCHEDULE"},
                                                              {2, "LIMIT_OVER_OF_EXCHANGE_COUNT"},
                                                              {3, "NOT_ENOUGH_CURRENCY"},
                                                              {4, "MISSMATCH_TO_PLATFORM"},
                                                              {5, "INVALID_TARGET"},
                                                              {6, "TARGET_IS_REACHED_LIMIT"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(ExchangeUnitAwakingPtResponse422Data, rejected_reason)

using ExchangeUnitAwakingPtResponse200 = ApiResponse200<ExchangeUnitAwakingPtResponse200Data>;
using ExchangeUnitAwakingPtResponse422 = ApiResponseWithData<ExchangeUnitAwakingPtResponse422Data>;

// ---- unit/enhancement/exskill, unit/exskill/equip

struct EnhanceUnitExSkillResponse200Data {
  PlayerUnit unit;
};
ENGINE_JSON_RECORD(EnhanceUnitExSkillResponse200Data, unit)

struct EnhanceUnitExSkillResponse422Data {
  enum class EnumRejectedReason : std::int32_t {
    unknown = 0,
    ALREADY_MAX_LEVEL = 1,
    HAS_INVALID_MATERIAL = 2,
    HAS_CANT_CONSUMABLE_MATERIAL = 3,
    NOT_ENOUGH_MATERIAL = 4,
  };
  static constexpr EnumStringTable<5> EnumRejectedReasonData{{{0, "unknown"},
                                                              {1, "ALREADY_MAX_LEVEL"},
                                                              {2, "HAS_INVALID_MATERIAL"},
                                                              {3, "HAS_CANT_CONSUMABLE_MATERIAL"},
                                                              {4, "NOT_ENOUGH_MATERIAL"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(EnhanceUnitExSkillResponse422Data, rejected_reason)

using EnhanceUnitExSkillResponse200 = ApiResponse200<EnhanceUnitExSkillResponse200Data>;
using EnhanceUnitExSkillResponse422 = ApiResponseWithData<EnhanceUnitExSkillResponse422Data>;

struct EquipExSkillResponse422Data {
  enum class EnumRejectedReason : std::int32_t { unknown = 0, INVALID_SKILL_SLOT = 1 };
  static constexpr EnumStringTable<2> EnumRejectedReasonData{{{0, "unknown"}, {1, "INVALID_SKILL_SLOT"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(EquipExSkillResponse422Data, rejected_reason)

using EquipExSkillResponse200 = ApiResponse200<void>;
using EquipExSkillResponse422 = ApiResponseWithData<EquipExSkillResponse422Data>;

// ---- unit/enhancement/uniqueWeapon

struct EnhanceUniqueWeaponResponse200Data {
  PlayerUnit unit;
  bool enhance_status = false;  // false: the attempt failed, the call did not
};
ENGINE_JSON_RECORD(EnhanceUniqueWeaponResponse200Data, unit, enhance_status)

struct EnhanceUniqueWeaponResponse422Data {
  enum class EnumRejectedReason : std::int32_t { unknown = 0, ALREADY_MAX_LEVEL = 1, NOT_ENOUGH_MATERIAL = 2 };
  static constexpr EnumStringTable<3> EnumRejectedReasonData{
      {{0, "unknown"}, {1, "ALREADY_MAX_LEVEL"}, {2, "NOT_ENOUGH_MATERIAL"}}};
  std::string rejected_reason;
  std::int32_t RejectedReasonIs() const { return EnumStringIs(EnumRejectedReasonData, rejected_reason); }
};
ENGINE_JSON_RECORD(EnhanceUniqueWeaponResponse422Data, rejected_reason)

using EnhanceUniqueWeaponResponse200 = ApiResponse200<EnhanceUniqueWeaponResponse200Data>;
using EnhanceUniqueWeaponResponse422 = ApiResponseWithData<EnhanceUniqueWeaponResponse422Data>;

// ---- unit/protection (Put), unit/discard

using ProtectUnitResponse200 = ApiResponse200<void>;

struct DiscardUnitResponse200DataReturns {
  std::vector<ResourceOrder> received;
  std::vector<ResourceOrder> to_inbox;
};
ENGINE_JSON_RECORD(DiscardUnitResponse200DataReturns, received, to_inbox)

struct DiscardUnitResponse200Data {
  DiscardUnitResponse200DataReturns returns;
};
ENGINE_JSON_RECORD(DiscardUnitResponse200Data, returns)
using DiscardUnitResponse200 = ApiResponse200<DiscardUnitResponse200Data>;

}  // namespace pav::api
