/*
 * Checks the paid-currency, mileage and purchase-tier requests and a sample of their answers. The
 * endpoint table and the MileageWire suite cover what is sent; the MileageAnswers tests then pass
 * a request, a status and literal JSON to AnswerAs and read the typed record it returns. A last
 * test writes a page of VCR lots back to text without any request. Together they fix both the
 * field names and the field order of the rows in MileageRows.h.
 */
#include "server/records/player/MileageRecords.h"

#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

// The status lists are not uniform: reading the program and committing items declare 404 and 422,
// the tier confirmation declares 422 without 404, and the paged lists declare neither. The
// spelling ConfirmPutchaseTier is the declared identifier and has to be kept as it stands, while
// the path says purchase.
TEST(MileageRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(GetVcrRecordList, "purchase/vcr/record/list", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetVcrRecordListContinue, "purchase/vcr/record/list/continue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetMileage, "mileage_program", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(GetMileageRecordList, "mileage_program/record/list", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetMileageRecordListContinue, "mileage_program/record/list/continue", "Post", 2, true,
                        {200, 400, 503}),
      PAV_TEST_ENDPOINT(CommitMileageItem, "mileage_program/commit", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(ConfirmPutchaseTier, "purchase/tier/confirm", "Post", 2, true, {200, 400, 422, 503}),
  });
}

using engine::net::HttpMethod;
using testing::AnswerAs;
using testing::WireCase;

class MileageWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

// Runs once per WireCase below, with the fixture's World in place before the request's factory can
// be called.
TEST_P(MileageWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

const std::vector<std::int32_t> kCommon{200, 400, 503};
// Shared by the program and commit rows; the tier row writes its own list because it has no 404.
const std::vector<std::int32_t> kProgram{200, 400, 404, 422, 503};

// The rows pair each first page with its continuation: the first request carries per_view, and the
// next one carries just the sequence token, so filters such as range_names are not sent again.
INSTANTIATE_TEST_SUITE_P(
    Purchase, MileageWire,
    ::testing::Values(
        WireCase{"VcrFirstPage", [] { return std::make_shared<PavGetVcrRecordListRequest>(100); },
                 "purchase/vcr/record/list", HttpMethod::Post, kCommon, R"({"per_view":100})"},
        WireCase{"VcrNextPage", [] { return std::make_shared<PavGetVcrRecordListContinueRequest>("t-1"); },
                 "purchase/vcr/record/list/continue", HttpMethod::Post, kCommon, R"({"sequence_token":"t-1"})"},
        WireCase{"Program", [] { return std::make_shared<PavGetMileageRequest>("mp.1"); }, "mileage_program",
                 HttpMethod::Post, kProgram, R"({"program_id":"mp.1"})"},
        WireCase{"ProgramList",
                 [] {
                   // make_shared cannot deduce a type from a bare braced list, so the vector is
                   // named here. Its order is kept in the body: "a" comes before "b".
                   return std::make_shared<PavGetMileageRecordListRequest>(std::vector<std::string>{"a", "b"}, 20);
                 },
                 "mileage_program/record/list", HttpMethod::Post, kCommon, R"({"range_names":["a","b"],"per_view":20})"},
        WireCase{"ProgramListNextPage", [] { return std::make_shared<PavGetMileageRecordListContinueRequest>("t-2"); },
                 "mileage_program/record/list/continue", HttpMethod::Post, kCommon, R"({"sequence_token":"t-2"})"},
        WireCase{"Commit",
                 [] {
                   // Each inner pair fills one ResourceOrder in member order, so {"item.m1", 3} is
                   // written as rid "item.m1" and val 3.
                   return std::make_shared<PavCommitMileageItemRequest>(
                       "mp.1", std::vector<ResourceOrder>{{"item.m1", 3}, {"item.m2", 1}});
                 },
                 "mileage_program/commit", HttpMethod::Post, kProgram,
                 R"({"program_id":"mp.1","items":[{"rid":"item.m1","val":3},{"rid":"item.m2","val":1}]})"},
        WireCase{"TierKeepsItsDottedString", [] { return std::make_shared<PavConfirmPutchaseTierRequest>("jp.middle"); },
                 "purchase/tier/confirm", HttpMethod::Post, std::vector<std::int32_t>{200, 400, 422, 503},
                 R"({"tier":"jp.middle"})"}));

// Without the fixture, the test makes its own World, and does so before any request is built.
TEST(MileageAnswers, CommitAnswerAndDatalessTierConfirmation) {
  engine::testing::World world;
  // The raw string spans lines, so its line breaks and indentation are part of the JSON; they fall
  // between tokens, where JSON ignores whitespace.
  auto commit = AnswerAs<CommitMileageItemResponse200>(
      std::make_shared<PavCommitMileageItemRequest>("mp.1", std::vector<ResourceOrder>{{"item.m1", 3}}), 200,
      R"({"status":{"code":0,"message":""},"data":{"committed_point":[{"rid":"item.m1","gain":30}],
          "benefits":[{"reward":{"rid":"item.b","val":1},"point":100}],
          "program_record":{"program_id":"mp.1","point":130,"iterations":2}}})");
  // AnswerAs hands back a pointer that may be null, so this check has to come before data is
  // touched.
  ASSERT_NE(commit, nullptr);
  ASSERT_TRUE(commit->data.has_value());
  // The sample gives different numbers to gain (30), the benefit's point (100) and the program's
  // point (130), so reading one in place of another would not pass unnoticed.
  EXPECT_EQ(commit->data->committed_point->at(0).gain, 30);
  EXPECT_EQ(commit->data->benefits->at(0).reward->rid, "item.b");
  EXPECT_EQ(commit->data->benefits->at(0).point, 100);
  EXPECT_EQ(commit->data->program_record->iterations, 2);

  // The tier family is declared with void data, so an answer holding nothing but status is
  // complete and must still produce a record.
  auto tier = AnswerAs<ConfirmPutchaseTierResponse200>(std::make_shared<PavConfirmPutchaseTierRequest>("jp.low"), 200,
                                                       R"({"status":{"code":0,"message":""}})");
  ASSERT_NE(tier, nullptr);
  EXPECT_EQ(tier->ApiStatus()->code, 0);
}

// Fixes the order of keys in a written page: items first, then sequence_token.
TEST(MileageAnswers, VcrPageWritesItemsBeforeTheToken) {
  GetVcrRecordListResponse200Data page;
  // The pair is balance then expire. Both values fit in 32 bits, so swapping the two members in
  // the struct would still compile, and the text comparison below is what catches it.
  page.items = std::vector<VcrBalanceRecord>{{30, 1700000000}};
  page.sequence_token = "";
  EXPECT_EQ(engine::json::ToText(page), R"({"items":[{"balance":30,"expire":1700000000}],"sequence_token":""})");
}

}  // namespace
}  // namespace pav::api
