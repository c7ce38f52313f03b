#pragma once

// What a header of plain rows needs, without the request machinery (and so without the JSON
// library): the field lists, the answer shapes by status, and the macros of wire-string
// enumerations and refusal reasons. The requests that send and read these rows are declared with
// ApiRequest.h or ApiRecordFamily.h, in a header of their own.
//
// A closed set of wire strings inside a record:
//   PAV_API_ENUM_STRINGS(EnumProvider, provider, ProviderIs, zuv, play_store, app_store)
// declares `enum class EnumProvider`, its table EnumProviderData (0 is "unknown") and ProviderIs().

#include "engine/json/RecordFields.h"
#include "server/records/ApiResponses.h"
#include "server/records/EnumString.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace pav::api {

using ApiResponse400 = ApiResponseWithData<ApiErrorsData>;
using ApiResponse404 = ApiResponseWithData<ApiResourcesData>;
using ApiResponse503 = ApiResponseWithData<ApiMaintenanceData>;

using EnumStringEntry = std::pair<int, std::string_view>;

}  // namespace pav::api

#define PAV_API_DETAIL_PARENS ()
#define PAV_API_DETAIL_EXPAND(...) \
  PAV_API_DETAIL_EXPAND3(PAV_API_DETAIL_EXPAND3(PAV_API_DETAIL_EXPAND3(PAV_API_DETAIL_EXPAND3(__VA_ARGS__))))
#define PAV_API_DETAIL_EXPAND3(...) \
  PAV_API_DETAIL_EXPAND2(PAV_API_DETAIL_EXPAND2(PAV_API_DETAIL_EXPAND2(PAV_API_DETAIL_EXPAND2(__VA_ARGS__))))
#define PAV_API_DETAIL_EXPAND2(...) \
  PAV_API_DETAIL_EXPAND1(PAV_API_DETAIL_EXPAND1(PAV_API_DETAIL_EXPAND1(PAV_API_DETAIL_EXPAND1(__VA_ARGS__))))
#define PAV_API_DETAIL_EXPAND1(...) __VA_ARGS__
// M(A, B, x) for each x of the list.
#define PAV_API_DETAIL_FOR_EACH(M, A, B, ...) \
  __VA_OPT__(PAV_API_DETAIL_EXPAND(PAV_API_DETAIL_FOR_EACH_HELPER(M, A, B, __VA_ARGS__)))
#define PAV_API_DETAIL_FOR_EACH_HELPER(M, A, B, x, ...) \
  M(A, B, x) __VA_OPT__(PAV_API_DETAIL_FOR_EACH_AGAIN PAV_API_DETAIL_PARENS(M, A, B, __VA_ARGS__))
#define PAV_API_DETAIL_FOR_EACH_AGAIN() PAV_API_DETAIL_FOR_EACH_HELPER

#define PAV_API_DETAIL_ENUM_VALUE(Enum, unused, name) {static_cast<int>(Enum::name), #name},
// A nested enumeration whose value names are its wire strings, its table and its lookup.
#define PAV_API_ENUM_STRINGS(Enum, field, Is, ...)                                                 \
  enum class Enum : std::int32_t { unknown = 0, __VA_ARGS__ };                                     \
  static constexpr auto Enum##Data = std::to_array<::pav::api::EnumStringEntry>(                   \
      {{0, "unknown"}, PAV_API_DETAIL_FOR_EACH(PAV_API_DETAIL_ENUM_VALUE, Enum, _, __VA_ARGS__)}); \
  std::int32_t Is() const { return ::pav::api::EnumStringIs(Enum##Data, field); }

// The data of a family's 422 answer: a refusal reason out of the listed strings, numbered from 1.
#define PAV_API_REJECTED_REASON(Name, ...)                                                   \
  struct Name##Response422Data {                                                             \
    PAV_API_ENUM_STRINGS(EnumRejectedReason, rejected_reason, RejectedReasonIs, __VA_ARGS__) \
    std::string rejected_reason;                                                             \
  };                                                                                         \
  ENGINE_JSON_FIELDS(Name##Response422Data, rejected_reason)
