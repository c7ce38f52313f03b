// The JSON readers and range checks of the records declared in PagedList.h, compiled once here.

#include "server/records/PagedList.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(RangeListStartBody)
ENGINE_JSON_DEFINE(SequenceContinueBody)

}  // namespace pav::api
