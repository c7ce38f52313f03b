/*
 * Compares the five bingo requests with a table of their path, HTTP method, protocol number, token
 * flag and answer statuses. The four that draw, open or receive something list 404 and 422 as
 * well; reading all records does not.
 */
#include "server/api/records/events/BingoRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(BingoRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(GetBingoRecordAll, "bingo/record/all", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(LotteryBingo, "bingo/lottery", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(OpenBingo, "bingo/open", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(ReceiveLineReward, "bingo/line/receive", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(ReceiveCompleteReward, "bingo/complete/receive", "Post", 2, true, {200, 400, 404, 422, 503}),
  });
}

}  // namespace
}  // namespace pav::api
