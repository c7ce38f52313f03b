// The JSON readers and range checks of the records declared in ServiceMaintenanceInfo.h, compiled once here.

#include "server/records/ServiceMaintenanceInfo.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(ServiceMaintenanceInfo)

}  // namespace pav::api
