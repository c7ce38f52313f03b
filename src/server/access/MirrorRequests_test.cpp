/*
 * Checks that the requests behind the UserDataServerRequests interface reach the server access
 * manager, and that their callbacks run on success, on a failed answer and with no manager at all.
 */
#include "server/access/mirror/UserDataAccessRequests.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/services/EndpointTestSupport.h"

namespace {

struct MirrorRequestsTest : access_test::EndpointFixture {};

TEST_F(MirrorRequestsTest, TheMirrorsRequestsGoThroughTheManager) {
  auto setup = w.manager->Setup();
  ServiceLocator::Bind<UserDataServerRequests>(std::make_shared<UserDataAccessRequests>());
  std::optional<ZuvPremiumState> premium;
  bool called = false;
  ServiceLocator::Find<UserDataServerRequests>()->GetZuvPremiumBenefits([&](std::optional<ZuvPremiumState> state) {
    called = true;
    premium = state;
  });
  // Index 0 here and index 1 below show that each call sends one request.
  EXPECT_EQ(SentJson(0), R"({"_z0":0})");
  EXPECT_EQ(SentPath(0), "vip/zuv_premium/benefits");
  Reply(R"({"status":{"code":0},"data":{"is_obtained":true,"benefits":{"year":2026,"month":4,"rewards":[]}}})");
  ASSERT_TRUE(called);
  ASSERT_TRUE(premium.has_value());
  EXPECT_TRUE(premium->IsObtained);
  EXPECT_EQ(premium->Month, 4);

  std::optional<bool> followed;
  ServiceLocator::Find<UserDataServerRequests>()->FollowFriend("P7", [&](bool ok) { followed = ok; });
  EXPECT_EQ(SentJson(1), R"({"player_code":"P7"})");
  // Both the HTTP status and the code in the body report a failure; the callback must turn that
  // into false.
  Reply(R"({"status":{"code":1,"message":""},"data":{"errors":[]}})", 400);
  ASSERT_TRUE(followed.has_value()) << "a failed request still calls back";
  EXPECT_FALSE(*followed);
}

// No manager exists in this world, so the callbacks must run before the calls return. The optional
// tells "called with false" apart from "not called".
TEST(MirrorRequestsWithoutManager, CallBackWithTheirFailureAndLog) {
  engine::testing::World world;
  UserDataAccessRequests requests;
  std::optional<bool> equipped;
  requests.EqipSkin(5, 2, [&](bool ok) { equipped = ok; });
  ASSERT_TRUE(equipped.has_value());
  EXPECT_FALSE(*equipped);
  bool searched = false;
  requests.SearchFriend("P1", [&](std::shared_ptr<Friend> found) {
    searched = true;
    EXPECT_EQ(found, nullptr);
  });
  EXPECT_TRUE(searched);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "no server access for the skin-equip request"));
}

}  // namespace
