#pragma once

// The player's account: initialisation, player read, nickname, server-stored preference
// documents, data link (account transfer), tutorial skip and wallets.
//
// The rows only (no JSON library): the requests that send and read them are in PlayerRecords.h.

#include "server/records/ApiRows.h"
#include "server/records/SyncData.h"
#include "server/records/events/VotesCampaignSummary.h"
#include "server/records/player/PlayerText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pav::api {

using InitPlayerRequestBody = ApiEmptyBody;

struct GetPlayerRequestBody {
  std::vector<std::string> player_module_ids;
};
ENGINE_JSON_RECORD(GetPlayerRequestBody, player_module_ids)
struct GetPlayerResponse200Data {
  std::optional<Player> player;
  std::optional<PlayerText> player_text;
  std::optional<PlayerModuleProps> modules;
  std::optional<std::vector<VotesCampaignSummary>> votes;
};
ENGINE_JSON_RECORD(GetPlayerResponse200Data, player, player_text, modules, votes)

using GetNicknameRequestBody = ApiEmptyBody;
struct GetNicknameResponse200Data {
  std::string nickname;
};
ENGINE_JSON_RECORD(GetNicknameResponse200Data, nickname)

struct SetNicknameRequestBody {
  std::string nickname;
};
ENGINE_JSON_RECORD(SetNicknameRequestBody, nickname)

// A stored preference document; the payload is the JSON text of its key table.
struct Prefs {
  std::string prefs_name;
  std::string owner_domain;
  std::string owner_id;
  std::string payload;
};
ENGINE_JSON_RECORD(Prefs, prefs_name, owner_domain, owner_id, payload)

struct PrefsResponse200Data {
  std::optional<Prefs> prefs;
};
ENGINE_JSON_RECORD(PrefsResponse200Data, prefs)

struct CreatePrefsRequestBody {
  std::string owner_domain;
  std::string owner_id;
  std::string prefs_name;
};
ENGINE_JSON_RECORD(CreatePrefsRequestBody, owner_domain, owner_id, prefs_name)
using CreatePrefsResponse200Data = PrefsResponse200Data;
using CreatePrefsResponse409Data = ApiResourcesData;
PAV_API_REJECTED_REASON(CreatePrefs, UNDEFINED_PREFS, CONTENTS_JSON_PARSE_ERROR)

struct GetPrefsRequestBody {
  std::string owner_domain;
  std::string owner_id;
  std::string prefs_name;
};
ENGINE_JSON_RECORD(GetPrefsRequestBody, owner_domain, owner_id, prefs_name)
using GetPrefsResponse200Data = PrefsResponse200Data;
PAV_API_REJECTED_REASON(GetPrefs, UNDEFINED_PREFS, CONTENTS_JSON_PARSE_ERROR)

struct GetPrefsListRequestBody {
  std::string owner_domain;
  std::string owner_id;
  std::vector<std::string> prefs_names;
};
ENGINE_JSON_RECORD(GetPrefsListRequestBody, owner_domain, owner_id, prefs_names)
struct GetPrefsListResponse200Data {
  std::optional<std::vector<Prefs>> prefs_list;
};
ENGINE_JSON_RECORD(GetPrefsListResponse200Data, prefs_list)
PAV_API_REJECTED_REASON(GetPrefsList, UNDEFINED_PREFS, CONTENTS_JSON_PARSE_ERROR)

struct SetPrefsRequestBody {
  std::string owner_domain;
  std::string owner_id;
  std::string prefs_name;
  std::string payload;
};
ENGINE_JSON_RECORD(SetPrefsRequestBody, owner_domain, owner_id, prefs_name, payload)
using SetPrefsResponse200Data = PrefsResponse200Data;
PAV_API_REJECTED_REASON(SetPrefs, UNDEFINED_PREFS, CONTENTS_JSON_PARSE_ERROR)

struct IssueDataLinkPasswordRequestBody {
  std::string password;
};
ENGINE_JSON_RECORD(IssueDataLinkPasswordRequestBody, password)
using IssueDataLinkPasswordResponse200Data = ApiEmptyBody;

// The account that a data-link password names.
struct ConfirmSuccessParams {
  std::string player_code;
  std::string nickname;
  std::int32_t rank = 0;
  std::int64_t login_at = 0;
};
ENGINE_JSON_RECORD(ConfirmSuccessParams, player_code, nickname, rank, login_at)

struct ConfirmDataLinkPasswordRequestBody {
  std::string player_code;
  std::string password;
};
ENGINE_JSON_RECORD(ConfirmDataLinkPasswordRequestBody, player_code, password)
// A refusal arrives as a 200 answer without `success`.
struct ConfirmDataLinkPasswordResponse200Data {
  PAV_API_ENUM_STRINGS(EnumRejectedReason, rejected_reason, RejectedReasonIs, INVALID_INPUT_PARAMS, TARGET_OWN,
                       PASSWORD_EXPIRED)
  std::string rejected_reason;
  std::optional<ConfirmSuccessParams> success;
};
ENGINE_JSON_RECORD(ConfirmDataLinkPasswordResponse200Data, rejected_reason, success)
PAV_API_REJECTED_REASON(ConfirmDataLinkPassword, INVALID_INPUT_PARAMS, TARGET_OWN, PASSWORD_EXPIRED, ALREADY_LINKED_ZUV)

struct ExecDataLinkPasswordRequestBody {
  std::string player_code;
  std::string password;
};
ENGINE_JSON_RECORD(ExecDataLinkPasswordRequestBody, player_code, password)
using ExecDataLinkPasswordResponse200Data = ApiEmptyBody;
PAV_API_REJECTED_REASON(ExecDataLinkPassword, INVALID_INPUT_PARAMS, TARGET_OWN, PASSWORD_EXPIRED, ALREADY_LINKED_ZUV)

using SkipTutorialRequestBody = ApiEmptyBody;

using GetWalletAllRequestBody = ApiEmptyBody;
struct GetWalletAllResponse200Data {
  std::optional<std::vector<PlayerWallet>> wallets;
};
ENGINE_JSON_RECORD(GetWalletAllResponse200Data, wallets)

}  // namespace pav::api
