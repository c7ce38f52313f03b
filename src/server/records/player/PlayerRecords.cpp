// The JSON readers and range checks of the records declared in PlayerRecords.h, compiled once here.

#include "server/records/player/PlayerRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(GetPlayerRequestBody)
ENGINE_JSON_DEFINE(GetPlayerResponse200Data)
ENGINE_JSON_DEFINE(GetNicknameResponse200Data)
ENGINE_JSON_DEFINE(SetNicknameRequestBody)
ENGINE_JSON_DEFINE(Prefs)
ENGINE_JSON_DEFINE(PrefsResponse200Data)
ENGINE_JSON_DEFINE(CreatePrefsRequestBody)
ENGINE_JSON_DEFINE(GetPrefsRequestBody)
ENGINE_JSON_DEFINE(GetPrefsListRequestBody)
ENGINE_JSON_DEFINE(GetPrefsListResponse200Data)
ENGINE_JSON_DEFINE(SetPrefsRequestBody)
ENGINE_JSON_DEFINE(IssueDataLinkPasswordRequestBody)
ENGINE_JSON_DEFINE(ConfirmSuccessParams)
ENGINE_JSON_DEFINE(ConfirmDataLinkPasswordRequestBody)
ENGINE_JSON_DEFINE(ConfirmDataLinkPasswordResponse200Data)
ENGINE_JSON_DEFINE(ExecDataLinkPasswordRequestBody)
ENGINE_JSON_DEFINE(GetWalletAllResponse200Data)

}  // namespace pav::api
