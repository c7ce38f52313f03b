#pragma once

// Stories and their read marks, missions and their rewards, the login bonus and the news pages.
//
// The requests; the rows they send and read are in StoryMissionRows.h, which the holders of the rows
// include alone.

#include "server/records/ApiRequest.h"
#include "server/records/player/StoryMissionRows.h"

namespace pav::api {

PAV_API_FAMILY(GetStoryList, "story/list", "Post", "aes", 1, GetStoryListResponse200Data, 200, 400, 422, 503)
PAV_API_FAMILY(GetStoryListContinue, "story/list/continue", "Post", "aes", 1, GetStoryListContinueResponse200Data, 200, 400,
               503)
PAV_API_FAMILY(ReadStory, "story/read", "Post", "aes", 1, ReadStoryResponse200Data, 200, 400, 422, 503)
PAV_API_FAMILY(GetMissionRecordListInCategory, "mission/list/category", "Post", "aes", 1,
               GetMissionRecordListInCategoryResponse200Data, 200, 400, 503)
PAV_API_FAMILY(ReceiveMissionReward, "mission/receive", "Post", "aes", 1, ReceiveMissionRewardResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetLoginBonus, "loginbonus/get", "Post", "aes", 1, GetLoginBonusResponse200Data, 200, 400, 422, 503)
PAV_API_FAMILY(ListLoginBonusSheets, "loginbonus/sheets", "Post", "aes", 1, ListLoginBonusSheetsResponse200Data, 200, 400,
               503)
PAV_API_FAMILY(GetNewsList, "news/list", "Post", "aes", 1, GetNewsListResponse200Data, 200, 400, 503)
PAV_API_FAMILY(GetNewsListContinue, "news/list/continue", "Post", "aes", 1, GetNewsListContinueResponse200Data, 200, 400,
               503)

}  // namespace pav::api
