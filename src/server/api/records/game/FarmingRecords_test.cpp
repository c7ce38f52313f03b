/*
 * Compares two requests with their endpoint table: the farming yield, sent as Post, and the home
 * visit, sent as Put, which alone lists 404.
 */
#include "server/api/records/game/FarmingRecords.h"

#include "server/api/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

TEST(FarmingRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(YieldFarmingResources, "farming/yield", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(VisitHome, "player/home/visit", "Put", 2, true, {200, 400, 404, 503}),
  });
}

}  // namespace
}  // namespace pav::api
