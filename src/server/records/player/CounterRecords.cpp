// The JSON readers and range checks of the records declared in CounterRecords.h, compiled once here.

#include "server/records/player/CounterRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(GetFlagListResponse200Data)
ENGINE_JSON_DEFINE(CheckoffFlaggedReminderRequestBody)
ENGINE_JSON_DEFINE(CheckoffRevisionedReminderRequestBody)

}  // namespace pav::api
