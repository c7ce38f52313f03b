/*
 * Checks the five bingo requests against what the server expects of them. The first test compares
 * the endpoint data of each family with literal values. The parameterized suite then builds each
 * request and hands it, with its expected path, method, statuses and JSON body, to ExpectWire.
 */
#include "server/records/events/BingoRecords.h"

#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(BingoRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  // The families are declared with "aes" and 1, which appear here as 2 and true.
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(GetBingoRecordAll, "bingo/record/all", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(LotteryBingo, "bingo/lottery", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(OpenBingo, "bingo/open", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(ReceiveLineReward, "bingo/line/receive", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(ReceiveCompleteReward, "bingo/complete/receive", "Post", 2, true, {200, 400, 404, 422, 503}),
  });
}

using engine::net::HttpMethod;
using testing::WireCase;

// The member gives each case its own world, alive for as long as the case runs.
class BingoWire : public ::testing::TestWithParam<WireCase> {
  engine::testing::World world_;
};

TEST_P(BingoWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

// Shared by the four requests that change a card; listing the cards has neither 404 nor 422.
const std::vector<std::int32_t> kChange{200, 400, 404, 422, 503};

// Row 2, column 3 is cell 6 x 2 + 3 = 15, counted from 0. Line indexes also start at 0, so "Col"
// with 1 is the second column. The card list takes no arguments, yet its body is {"_z0":0} and not
// an empty object.
INSTANTIATE_TEST_SUITE_P(
    Bingo, BingoWire,
    ::testing::Values(WireCase{"Cards", [] { return std::make_shared<PavGetBingoRecordAllRequest>(); }, "bingo/record/all",
                               HttpMethod::Post, std::vector<std::int32_t>{200, 400, 503}, R"({"_z0":0})"},
                      WireCase{"Lottery", [] { return std::make_shared<PavLotteryBingoRequest>(4, 10); }, "bingo/lottery",
                               HttpMethod::Post, kChange, R"({"bingo_id":4,"exec_num":10})"},
                      WireCase{"OpenRowTwoColumnThree", [] { return std::make_shared<PavOpenBingoRequest>(4, 15); },
                               "bingo/open", HttpMethod::Post, kChange, R"({"bingo_id":4,"target_index":15})"},
                      WireCase{"SecondColumn", [] { return std::make_shared<PavReceiveLineRewardRequest>(4, "Col", 1); },
                               "bingo/line/receive", HttpMethod::Post, kChange,
                               R"({"bingo_id":4,"line_type":"Col","index":1})"},
                      WireCase{"RisingDiagonal", [] { return std::make_shared<PavReceiveLineRewardRequest>(4, "Slash", 0); },
                               "bingo/line/receive", HttpMethod::Post, kChange,
                               R"({"bingo_id":4,"line_type":"Slash","index":0})"},
                      WireCase{"WholeCard", [] { return std::make_shared<PavReceiveCompleteRewardRequest>(4); },
                               "bingo/complete/receive", HttpMethod::Post, kChange, R"({"bingo_id":4})"}));

}  // namespace
}  // namespace pav::api
