#include "server/records/player/AuthRecords.h"

#include "engine/json/Record.h"
#include "server/records/EndpointTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace pav::api {
namespace {

TEST(AuthRecords, EachFamilyCarriesItsPathMethodProtocolTokenAndStatuses) {
  testing::ExpectEndpoints({
      PAV_TEST_ENDPOINT(AppEndpointConfig, "appenv/ep-conf", "Post", 1, false, {200, 400}),
      PAV_TEST_ENDPOINT(AssetBundleVersion, "asset_bundle/version", "Post", 1, false, {200, 400, 503}),
      PAV_TEST_ENDPOINT(Handshake, "auth/handshake", "Post", 3, false, {200, 400, 503}),
      PAV_TEST_ENDPOINT(IssueClientCredential, "auth/credential/issue", "Post", 3, false, {200, 400, 401, 503}),
      PAV_TEST_ENDPOINT(LoginByClientCredential, "auth/login/credential", "Post", 3, false, {200, 400, 401, 503}),
      PAV_TEST_ENDPOINT(CheckMaintenance, "maintenance/check", "Post", 3, false, {200, 400}),
      PAV_TEST_ENDPOINT(CheckMicroMaintenance, "maintenance/micro/check", "Post", 2, true, {200, 400}),
  });
}

TEST(AuthRecords, BodiesAreTheFieldsInOrder) {
  EXPECT_EQ(PavAssetBundleVersionRequest(std::string("1.2"), std::string("zuv")).SerializeBody(),
            R"({"cvr":"1.2","provider":"zuv"})");
  EXPECT_EQ(PavCheckMicroMaintenanceRequest().SerializeBody(), R"({"_z0":0})");
}

TEST(AuthRecords, LoginAnswerKeepsANullTokenApartFromAnEmptyOne) {
  auto none = engine::json::FromText<LoginByClientCredentialResponse200Data>(R"({"access_token":null,"kdfp":""})");
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->access_token.has_value());
  auto empty = engine::json::FromText<LoginByClientCredentialResponse200Data>(R"({"access_token":""})");
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->access_token.has_value());
}

}  // namespace
}  // namespace pav::api
