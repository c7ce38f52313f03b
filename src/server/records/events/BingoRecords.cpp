// The JSON readers and range checks of the records declared in BingoRecords.h, compiled once here.

#include "server/records/events/BingoRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(LineStatus)
ENGINE_JSON_DEFINE(CompleteLine)
ENGINE_JSON_DEFINE(BingoRecord)
ENGINE_JSON_DEFINE(GetBingoRecordAllResponse200Data)
ENGINE_JSON_DEFINE(LotteryBingoRequestBody)
ENGINE_JSON_DEFINE(LotteryBingoResponse200Data)
ENGINE_JSON_DEFINE(OpenBingoRequestBody)
ENGINE_JSON_DEFINE(OpenBingoResponse200Data)
ENGINE_JSON_DEFINE(BingoUpdatedRecordData)
ENGINE_JSON_DEFINE(ReceiveLineRewardRequestBody)
ENGINE_JSON_DEFINE(ReceiveCompleteRewardRequestBody)

}  // namespace pav::api
