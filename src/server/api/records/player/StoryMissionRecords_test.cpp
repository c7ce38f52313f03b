#include "server/api/records/player/StoryMissionRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(StoryMissionRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(GetStoryList, "story/list", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(GetStoryListContinue, "story/list/continue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(ReadStory, "story/read", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(GetMissionRecordListInCategory, "mission/list/category", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(ReceiveMissionReward, "mission/receive", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetLoginBonus, "loginbonus/get", "Post", 2, true, {200, 400, 422, 503}),
      PAV_TEST_ENDPOINT(ListLoginBonusSheets, "loginbonus/sheets", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetNewsList, "news/list", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetNewsListContinue, "news/list/continue", "Post", 2, true, {200, 400, 503}),
  });
}

}  // namespace
}  // namespace pav::api
