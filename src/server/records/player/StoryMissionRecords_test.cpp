/*
 * Pins what the story, mission, login-bonus and news requests send and how their answers read. One
 * test holds the endpoint table, a parameterized fixture runs one WireCase per request, and the
 * last two tests check the JSON records directly, first writing pages to text, then reading
 * answers through the request that would receive them. Expected JSON is spelled out literally, so
 * a changed key order in a page record fails here.
 */
#include "server/records/player/StoryMissionRecords.h"

#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(StoryMissionRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  // The table repeats by hand what the PAV_API_FAMILY lines declare, so a changed path or status
  // list has to be edited in both places.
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

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

// gtest builds a new fixture object for each WireCase, so every case runs inside its own world and
// none inherits state from the case before.
class StoryMissionWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(StoryMissionWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

const std::vector<std::int32_t> kCommon{200, 400, 503};
// The list with 422 serves GetStoryList, ReadStory and GetLoginBonus, the same three families that
// declare rejected reasons with PAV_API_REJECTED_REASON in StoryMissionRows.h.
const std::vector<std::int32_t> kRefusable{200, 400, 422, 503};

// Each case carries a lambda instead of a finished request because gtest evaluates these values
// before any fixture exists; the request can then be built while the world is alive. Constructor
// arguments land in the body in record order, so (6, 3, 1203) becomes story_category 6, story_id
// 3, id 1203. Requests without fields of their own still send a body, {"_z0":0}.
INSTANTIATE_TEST_SUITE_P(
    Daily, StoryMissionWire,
    ::testing::Values(WireCase{"GroupStoriesAreCategoryEleven",
                               [] { return std::make_shared<PavGetStoryListRequest>(11, 100); }, "story/list",
                               HttpMethod::Post, kRefusable, R"({"story_category":11,"per_view":100})"},
                      WireCase{"StoriesNextPage", [] { return std::make_shared<PavGetStoryListContinueRequest>("s-2"); },
                               "story/list/continue", HttpMethod::Post, kCommon, R"({"sequence_token":"s-2"})"},
                      WireCase{"Read", [] { return std::make_shared<PavReadStoryRequest>(6, 3, 1203); }, "story/read",
                               HttpMethod::Post, kRefusable, R"({"story_category":6,"story_id":3,"id":1203})"},
                      WireCase{"Missions", [] { return std::make_shared<PavGetMissionRecordListInCategoryRequest>(7); },
                               "mission/list/category", HttpMethod::Post, kCommon, R"({"category_id":7})"},
                      WireCase{"Receive",
                               [] {
                                 // The vector type is written out because make_shared forwards its
                                 // arguments and cannot deduce a type from a bare {4, 9}.
                                 return std::make_shared<PavReceiveMissionRewardRequest>(std::vector<std::int32_t>{4, 9});
                               },
                               "mission/receive", HttpMethod::Post, kCommon, R"({"id_list":[4,9]})"},
                      WireCase{"LoginBonus", [] { return std::make_shared<PavGetLoginBonusRequest>(); }, "loginbonus/get",
                               HttpMethod::Post, kRefusable, R"({"_z0":0})"},
                      WireCase{"LoginBonusSheets", [] { return std::make_shared<PavListLoginBonusSheetsRequest>(); },
                               "loginbonus/sheets", HttpMethod::Post, kCommon, R"({"_z0":0})"},
                      WireCase{"News", [] { return std::make_shared<PavGetNewsListRequest>(20, "v3"); }, "news/list",
                               HttpMethod::Post, kCommon, R"({"per_view":20,"news_version":"v3"})"},
                      WireCase{"NewsNextPage", [] { return std::make_shared<PavGetNewsListContinueRequest>("n-2"); },
                               "news/list/continue", HttpMethod::Post, kCommon, R"({"sequence_token":"n-2"})"}));

// Key order follows the field lists given to ENGINE_JSON_RECORD, which differ between the two page
// records.
TEST(StoryMissionAnswers, StoryPagesWriteTheTokenFirstAndNewsPagesTheItemsFirst) {
  StoryListPage stories;
  stories.sequence_token = "s-2";
  stories.items = std::vector<Story>{{"1001", true}};
  EXPECT_EQ(engine::json::ToText(stories), R"({"sequence_token":"s-2","items":[{"id":"1001","is_already_read":true}]})");
  NewsListPage news;
  // An engaged but empty vector, which is written as []; leaving the optional unset would be a
  // different state.
  news.items = std::vector<News>{};
  news.sequence_token = "n-2";
  news.news_version = "v3";
  EXPECT_EQ(engine::json::ToText(news), R"({"items":[],"sequence_token":"n-2","news_version":"v3"})");
}

TEST(StoryMissionAnswers, ReceiptWithoutReceivedListAndStampedSheets) {
  engine::testing::World world;
  auto receipt = AnswerAs<ReceiveMissionRewardResponse200>(
      std::make_shared<PavReceiveMissionRewardRequest>(std::vector<std::int32_t>{4}), 200,
      R"({"status":{"code":0,"message":""},"data":{"received_list":null,
          "rejected_reasons":[{"id":4,"reason":"ASSET_CAPACITY_OVERFLOW"}]}})");
  // A fatal assertion, since the lines below dereference the answer.
  ASSERT_NE(receipt, nullptr);
  // A JSON null leaves the optional empty instead of producing an empty list, so users of the
  // record must test it before reading.
  EXPECT_FALSE(receipt->data->received_list.has_value());
  // ASSET_CAPACITY_OVERFLOW is the second name in the record's reason list and reads as 2, so the
  // numbering there starts at 1.
  EXPECT_EQ(receipt->data->rejected_reasons->at(0).ReasonIs(), 2);

  auto bonus = AnswerAs<GetLoginBonusResponse200>(std::make_shared<PavGetLoginBonusRequest>(), 200,
                                                  R"({"status":{"code":0,"message":""},"data":{"sheets":[
          {"sheet_id":1,"progress":3,"prev_progress":2,"stamp_at":1700000000},
          {"sheet_id":2,"progress":5,"prev_progress":5,"stamp_at":1690000000}]}})");
  ASSERT_NE(bonus, nullptr);
  const auto& sheets = *bonus->data->sheets;
  // Stops the test before sheets[0] and sheets[1] could index past a shorter list.
  ASSERT_EQ(sheets.size(), 2u);
  // Sheet 1 went from 2 to 3, so this request stamped it; sheet 2 stayed at 5 and yet still
  // carries a stamp time, so stamp_at alone does not tell whether a stamp is new.
  EXPECT_LT(sheets[0].prev_progress, sheets[0].progress);
  EXPECT_EQ(sheets[1].prev_progress, sheets[1].progress);
  EXPECT_EQ(sheets[1].stamp_at, 1690000000);
}

}  // namespace
}  // namespace pav::api
