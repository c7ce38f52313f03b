// The JSON readers and range checks of the records declared in ApiResponses.h, compiled once here.

#include "server/records/ApiResponses.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(ApiErrorsData)
ENGINE_JSON_DEFINE(ApiResourcesData)
ENGINE_JSON_DEFINE(ApiMaintenanceData)
ENGINE_JSON_DEFINE(ApiEmptyBody)

}  // namespace pav::api
