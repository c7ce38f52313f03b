// The JSON readers and range checks of the records declared in MileageRecords.h, compiled once here.

#include "server/records/player/MileageRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(VcrBalanceRecord)
ENGINE_JSON_DEFINE(GetVcrRecordListRequestBody)
ENGINE_JSON_DEFINE(MileageProgramRecord)
ENGINE_JSON_DEFINE(MileageItemCommittedPoint)
ENGINE_JSON_DEFINE(MileageBenefit)
ENGINE_JSON_DEFINE(GetMileageRequestBody)
ENGINE_JSON_DEFINE(GetMileageResponse200Data)
ENGINE_JSON_DEFINE(CommitMileageItemRequestBody)
ENGINE_JSON_DEFINE(CommitMileageItemResponse200Data)
ENGINE_JSON_DEFINE(ConfirmPutchaseTierRequestBody)

}  // namespace pav::api
