// The JSON readers and range checks of the records declared in ResourceOrder.h, compiled once here.

#include "server/records/ResourceOrder.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(ResourceOrder)

}  // namespace pav::api
