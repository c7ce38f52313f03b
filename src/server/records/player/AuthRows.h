#pragma once

// Start-up: app configuration, bundle version, handshake, client credential and login,
// maintenance and partial-maintenance checks.
//
// The rows only (no JSON library): the requests that send and read them are in AuthRecords.h.

#include "server/records/ApiRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

// The two plain start-up calls know the platform provider "zuv"; the credential calls do not.
struct AppEndpointConfigRequestBody {
  PAV_API_ENUM_STRINGS(EnumProvider, provider, ProviderIs, zuv, play_store, app_store)
  std::string provider;
  std::string cvr;
};
ENGINE_JSON_RECORD(AppEndpointConfigRequestBody, provider, cvr)
struct AppEndpointConfigResponse200Data {
  std::optional<std::string> gapi_ep;  // none: the built-in default host applies
};
ENGINE_JSON_RECORD(AppEndpointConfigResponse200Data, gapi_ep)

struct AssetBundleVersionRequestBody {
  PAV_API_ENUM_STRINGS(EnumProvider, provider, ProviderIs, zuv, play_store, app_store)
  std::string cvr;
  std::string provider;
};
ENGINE_JSON_RECORD(AssetBundleVersionRequestBody, cvr, provider)
struct AssetBundleVersionResponse200Data {
  std::string version;
};
ENGINE_JSON_RECORD(AssetBundleVersionResponse200Data, version)

struct HandshakeRequestBody {
  std::int64_t tms = 0;
};
ENGINE_JSON_RECORD(HandshakeRequestBody, tms)
struct HandshakeResponse200Data {
  std::string token;
};
ENGINE_JSON_RECORD(HandshakeResponse200Data, token)

struct IssueClientCredentialRequestBody {
  PAV_API_ENUM_STRINGS(EnumProvider, provider, ProviderIs, play_store, app_store)
  std::string provider;
  std::string token;
};
ENGINE_JSON_RECORD(IssueClientCredentialRequestBody, provider, token)
struct IssueClientCredentialResponse200Data {
  std::string id;
  std::string psw;
};
ENGINE_JSON_RECORD(IssueClientCredentialResponse200Data, id, psw)

struct LoginByClientCredentialRequestBody {
  PAV_API_ENUM_STRINGS(EnumProvider, provider, ProviderIs, play_store, app_store)
  // The wire strings have dots where the names have underscores.
  enum class EnumCv : std::int32_t { unknown = 0, cl_play_store_app_n = 1, cl_app_store_app_n = 2 };
  static constexpr EnumStringTable<3> EnumCvData{{{0, "unknown"}, {1, "cl.play_store.app.n"}, {2, "cl.app_store.app.n"}}};
  std::int32_t CvIs() const { return EnumStringIs(EnumCvData, cv); }

  std::string provider;
  std::string id;
  std::string psw;
  std::string cv;
  std::string cvr;
  std::string ab;
  std::string token;
};
ENGINE_JSON_RECORD(LoginByClientCredentialRequestBody, provider, id, psw, cv, cvr, ab, token)
struct LoginByClientCredentialResponse200Data {
  std::optional<std::string> access_token;  // none replaces the stored token too
  std::string kdfp;                         // empty keeps the stored password
};
ENGINE_JSON_RECORD(LoginByClientCredentialResponse200Data, access_token, kdfp)

struct CheckMaintenanceRequestBody {
  PAV_API_ENUM_STRINGS(EnumProvider, provider, ProviderIs, play_store, app_store)
  std::string provider;
  std::string id;
  std::string psw;
};
ENGINE_JSON_RECORD(CheckMaintenanceRequestBody, provider, id, psw)
struct CheckMaintenanceResponse200Data {
  PAV_API_ENUM_STRINGS(EnumMode, mode, ModeIs, MAINTENANCE, BEFORE_DOWNLOAD)
  std::string mode;
};
ENGINE_JSON_RECORD(CheckMaintenanceResponse200Data, mode)

struct MicroMaintenanceMaintenanceInfo {
  PAV_API_ENUM_STRINGS(EnumMode, mode, ModeIs, MAINTENANCE, BEFORE_DOWNLOAD)
  std::string mode;
  std::string message;
  std::optional<std::vector<std::string>> items;
  std::string begin_of;
  std::string end_of;
};
ENGINE_JSON_RECORD(MicroMaintenanceMaintenanceInfo, mode, message, items, begin_of, end_of)

// One feature under partial maintenance.
struct MicroMaintenanceInfo {
  PAV_API_ENUM_STRINGS(EnumType, type, TypeIs, shop, gacha, quest, mission)
  std::string type;
  std::optional<MicroMaintenanceMaintenanceInfo> maintenance_info;
};
ENGINE_JSON_RECORD(MicroMaintenanceInfo, type, maintenance_info)

using CheckMicroMaintenanceRequestBody = ApiEmptyBody;
struct CheckMicroMaintenanceResponse200Data {
  std::optional<std::vector<MicroMaintenanceInfo>> micro_maintenance_list;
};
ENGINE_JSON_RECORD(CheckMicroMaintenanceResponse200Data, micro_maintenance_list)

}  // namespace pav::api
