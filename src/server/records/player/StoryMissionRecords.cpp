// The JSON readers and range checks of the records declared in StoryMissionRecords.h, compiled once here.

#include "server/records/player/StoryMissionRecords.h"

#include "engine/json/RecordDefine.h"

namespace pav::api {

ENGINE_JSON_DEFINE(GetStoryListRequestBody)
ENGINE_JSON_DEFINE(StoryListPage)
ENGINE_JSON_DEFINE(ReadStoryRequestBody)
ENGINE_JSON_DEFINE(GetMissionRecordListInCategoryRequestBody)
ENGINE_JSON_DEFINE(GetMissionRecordListInCategoryResponse200Data)
ENGINE_JSON_DEFINE(MissionRewardResult)
ENGINE_JSON_DEFINE(MissionRewardRejectedReason)
ENGINE_JSON_DEFINE(ReceiveMissionRewardRequestBody)
ENGINE_JSON_DEFINE(ReceiveMissionRewardResponse200Data)
ENGINE_JSON_DEFINE(LoginBonus)
ENGINE_JSON_DEFINE(LoginBonusSheetsData)
ENGINE_JSON_DEFINE(News)
ENGINE_JSON_DEFINE(NewsListPage)
ENGINE_JSON_DEFINE(GetNewsListRequestBody)

}  // namespace pav::api
