/*
 * Checks the two ranch and home requests twice: once as declared endpoints, and once as finished
 * requests whose path, method, statuses and JSON body are compared with literal text.
 */
#include "server/records/game/FarmingRecords.h"

#include "engine/testing/World.h"
#include "server/records/EndpointTestSupport.h"
#include "server/records/RecordTestSupport.h"

#include <gtest/gtest.h>

namespace pav::api {
namespace {

// The expected 2 and true stand against the "aes" and 1 given in the family declarations.
TEST(FarmingRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(YieldFarmingResources, "farming/yield", "Post", 2, true, {200, 400, 503}),
      PAV_TEST_ENDPOINT(VisitHome, "player/home/visit", "Put", 2, true, {200, 400, 404, 503}),
  });
}

using engine::net::HttpMethod;
using testing::WireCase;

class FarmingWire : public ::testing::TestWithParam<WireCase> {
  // GoogleTest builds a new fixture for each case, so no case sees the World of another.
  engine::testing::World world_;
};

TEST_P(FarmingWire, LeavesTheClientAsTheServerExpects) { testing::ExpectWire(GetParam()); }

// VisitHome has no fields of its own, yet its expected body is {"_z0":0} and not an empty object.
INSTANTIATE_TEST_SUITE_P(
    Farming, FarmingWire,
    ::testing::Values(WireCase{"Yield", [] { return std::make_shared<PavYieldFarmingResourcesRequest>("basic", 90); },
                               "farming/yield", HttpMethod::Post, std::vector<std::int32_t>{200, 400, 503},
                               R"({"section":"basic","assumed_duration":90})"},
                      WireCase{"VisitIsPut", [] { return std::make_shared<PavVisitHomeRequest>(); }, "player/home/visit",
                               HttpMethod::Put, std::vector<std::int32_t>{200, 400, 404, 503}, R"({"_z0":0})"}));

}  // namespace
}  // namespace pav::api
