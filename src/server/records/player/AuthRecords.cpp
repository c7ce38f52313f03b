// The JSON readers and range checks of the records declared in AuthRecords.h, compiled once here.

#include "server/records/player/AuthRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(AppEndpointConfigRequestBody)
ENGINE_JSON_DEFINE(AppEndpointConfigResponse200Data)
ENGINE_JSON_DEFINE(AssetBundleVersionRequestBody)
ENGINE_JSON_DEFINE(AssetBundleVersionResponse200Data)
ENGINE_JSON_DEFINE(HandshakeRequestBody)
ENGINE_JSON_DEFINE(HandshakeResponse200Data)
ENGINE_JSON_DEFINE(IssueClientCredentialRequestBody)
ENGINE_JSON_DEFINE(IssueClientCredentialResponse200Data)
ENGINE_JSON_DEFINE(LoginByClientCredentialRequestBody)
ENGINE_JSON_DEFINE(LoginByClientCredentialResponse200Data)
ENGINE_JSON_DEFINE(CheckMaintenanceRequestBody)
ENGINE_JSON_DEFINE(CheckMaintenanceResponse200Data)
ENGINE_JSON_DEFINE(MicroMaintenanceMaintenanceInfo)
ENGINE_JSON_DEFINE(MicroMaintenanceInfo)
ENGINE_JSON_DEFINE(CheckMicroMaintenanceResponse200Data)

}  // namespace pav::api
