// The JSON readers and range checks of the records declared in PlayerText.h, compiled once here.

#include "server/records/player/PlayerText.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(PlayerText)

}  // namespace pav::api
