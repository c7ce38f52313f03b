// The JSON readers and range checks of the records declared in ApiStatus.h, compiled once here.

#include "server/records/ApiStatus.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(ApiStatus)

}  // namespace pav::api
