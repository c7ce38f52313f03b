// The JSON readers and range checks of the records declared in ResourceDeliverResult.h, compiled once here.

#include "server/records/ResourceDeliverResult.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(ResourceDeliverResult)

}  // namespace pav::api
