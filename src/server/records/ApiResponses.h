#pragma once

// The answer shapes by HTTP status. An endpoint family names its own records after them, e.g.
//   using StartQuestResponse200 = ApiResponse200<StartQuestResponse200Data>;
//   using StartQuestResponse400 = ApiResponseWithData<ApiErrorsData>;

#include "engine/json/RecordFields.h"
#include "server/records/ApiStatus.h"
#include "server/records/Error.h"
#include "server/records/ResponseBasic.h"
#include "server/records/ServiceMaintenanceInfo.h"
#include "server/records/SyncData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// 200: status, sync block, server log lines, server time and the family's data record.
template <class Data>
class ApiResponse200 : public ResponseBasic {
 public:
  ApiResponse200() : ResponseBasic(typeid(ApiResponse200)) {}

  ::pav::api::ApiStatus status;
  std::optional<::pav::api::SyncData> sync;
  std::optional<std::vector<std::string>> log;
  std::int64_t timesync = 0;
  std::optional<Data> data;

  const ::pav::api::ApiStatus* ApiStatus() const override { return &status; }
  const ::pav::api::SyncData* SyncData() const override { return sync ? &*sync : nullptr; }
  std::int64_t SyncTime() const override { return timesync; }
};
template <class Data>
auto EngineJsonFields(const ApiResponse200<Data>*) {
  using R = ApiResponse200<Data>;
  using engine::json::MakeField;
  return std::make_tuple(MakeField("status", &R::status), MakeField("sync", &R::sync), MakeField("log", &R::log),
                         MakeField("timesync", &R::timesync), MakeField("data", &R::data));
}

// 200 of a family without a data record.
template <>
class ApiResponse200<void> : public ResponseBasic {
 public:
  ApiResponse200() : ResponseBasic(typeid(ApiResponse200)) {}

  ::pav::api::ApiStatus status;
  std::optional<::pav::api::SyncData> sync;
  std::optional<std::vector<std::string>> log;
  std::int64_t timesync = 0;

  const ::pav::api::ApiStatus* ApiStatus() const override { return &status; }
  const ::pav::api::SyncData* SyncData() const override { return sync ? &*sync : nullptr; }
  std::int64_t SyncTime() const override { return timesync; }
};
inline auto EngineJsonFields(const ApiResponse200<void>*) {
  using R = ApiResponse200<void>;
  using engine::json::MakeField;
  return std::make_tuple(MakeField("status", &R::status), MakeField("sync", &R::sync), MakeField("log", &R::log),
                         MakeField("timesync", &R::timesync));
}

// Any other status with a data record (400, 404, 409, 422, 503): no sync block, time 0.
template <class Data>
class ApiResponseWithData : public ResponseBasic {
 public:
  ApiResponseWithData() : ResponseBasic(typeid(ApiResponseWithData)) {}

  ::pav::api::ApiStatus status;
  std::optional<Data> data;

  const ::pav::api::ApiStatus* ApiStatus() const override { return &status; }
};
template <class Data>
auto EngineJsonFields(const ApiResponseWithData<Data>*) {
  using R = ApiResponseWithData<Data>;
  using engine::json::MakeField;
  return std::make_tuple(MakeField("status", &R::status), MakeField("data", &R::data));
}

// A status-only answer (401).
class ApiResponseStatus : public ResponseBasic {
 public:
  ApiResponseStatus() : ResponseBasic(typeid(ApiResponseStatus)) {}

  ::pav::api::ApiStatus status;

  const ::pav::api::ApiStatus* ApiStatus() const override { return &status; }
};
inline auto EngineJsonFields(const ApiResponseStatus*) {
  return std::make_tuple(engine::json::MakeField("status", &ApiResponseStatus::status));
}

// The data of a 400 answer.
struct ApiErrorsData {
  std::optional<std::vector<Error>> errors;
};
ENGINE_JSON_RECORD(ApiErrorsData, errors)

// The data of a 404 or 409 answer: the resource ids concerned.
struct ApiResourcesData {
  std::optional<std::vector<std::string>> resources;
};
ENGINE_JSON_RECORD(ApiResourcesData, resources)

// The data of a 503 answer.
struct ApiMaintenanceData {
  std::optional<ServiceMaintenanceInfo> maintenance;
};
ENGINE_JSON_RECORD(ApiMaintenanceData, maintenance)

// A body that carries nothing: one int32 `_z0`, always sent as 0.
struct ApiEmptyBody {
  std::int32_t _z0 = 0;
};
ENGINE_JSON_RECORD(ApiEmptyBody, _z0)

}  // namespace pav::api
