// The JSON readers and range checks of the records declared in Error.h, compiled once here.

#include "server/records/Error.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(Error)

}  // namespace pav::api
