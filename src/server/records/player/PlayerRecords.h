#pragma once

// The player's account: initialisation, player read, nickname, server-stored preference
// documents, data link (account transfer), tutorial skip and wallets.
//
// The requests; the rows they send and read are in PlayerRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/player/PlayerRows.h"

namespace pav::api {

PAV_API_FAMILY(InitPlayer, "player/init", "Post", "aes", 1, void, 200, 400, 503)
PAV_API_FAMILY(GetPlayer, "player/get", "Post", "aes", 1, GetPlayerResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetNickname, "player/nickname/", "Post", "aes", 1, GetNicknameResponse200Data, 200, 400, 503)
PAV_API_FAMILY(SetNickname, "player/nickname/update/", "Post", "aes", 1, void, 200, 400, 503)
PAV_API_FAMILY(CreatePrefs, "prefs/create", "Post", "aes", 1, CreatePrefsResponse200Data, 200, 400, 409, 422, 503)
PAV_API_FAMILY(GetPrefs, "prefs", "Post", "aes", 1, GetPrefsResponse200Data, 200, 400, 422, 503)
PAV_API_FAMILY(GetPrefsList, "prefs/list", "Post", "aes", 1, GetPrefsListResponse200Data, 200, 400, 422, 503)
PAV_API_FAMILY(SetPrefs, "prefs/set", "Post", "aes", 1, SetPrefsResponse200Data, 200, 400, 422, 503)
PAV_API_FAMILY(IssueDataLinkPassword, "data_link/password/issue", "Post", "aes", 1, IssueDataLinkPasswordResponse200Data,
               200, 400, 503)
PAV_API_FAMILY(ConfirmDataLinkPassword, "data_link/password/confirm", "Post", "aes", 1,
               ConfirmDataLinkPasswordResponse200Data, 200, 400, 422, 503)
PAV_API_FAMILY(ExecDataLinkPassword, "data_link/password/exec", "Post", "aes", 1, ExecDataLinkPasswordResponse200Data, 200,
               400, 422, 503)
PAV_API_FAMILY(SkipTutorial, "tutorial/skip", "Post", "aes", 1, void, 200, 400, 503)
PAV_API_FAMILY(GetWalletAll, "wallet/all", "Post", "aes", 1, GetWalletAllResponse200Data, 200, 400, 503)

}  // namespace pav::api
