/*
 * Compares the requests for purchase records, the mileage programme and the purchase tier with
 * their endpoint table.
 */
#include "server/api/records/player/MileageRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

// Both record lists have a second request for the following pages, with "/continue" after the path
// and the same statuses. Reading the mileage and committing an item list 404 and 422, while
// confirming the tier lists 422 without 404.
TEST(MileageRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(GetVcrRecordList, "purchase/vcr/record/list", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetVcrRecordListContinue, "purchase/vcr/record/list/continue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetMileage, "mileage_program", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(GetMileageRecordList, "mileage_program/record/list", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(GetMileageRecordListContinue, "mileage_program/record/list/continue", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(CommitMileageItem, "mileage_program/commit", "Post", 2, true, {200, 400, 404, 422, 503}),
      PAV_TEST_ENDPOINT(ConfirmPutchaseTier, "purchase/tier/confirm", "Post", 2, true, {200, 400, 422, 503}),
  });
}

}  // namespace
}  // namespace pav::api
