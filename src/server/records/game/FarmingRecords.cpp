// The JSON readers and range checks of the records declared in FarmingRecords.h, compiled once here.

#include "server/records/game/FarmingRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(YieldFarmingResourcesRequestBody)
ENGINE_JSON_DEFINE(YieldFarmingResourcesResponse200Data)

}  // namespace pav::api
