/*
 * Drives the enhance event endpoints through a running test server and then reads the replies or
 * the stored account. The fixture saves an account whose event 71 has known points, cap and costs,
 * and the expected numbers follow from these. The seeding test calls SeedEvents directly and needs
 * no request.
 */
#include "devserver/SealedCharaApi.h"

#include <gtest/gtest.h>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

class SealedCharaApiTest : public api_test::SealedApiTest {
 protected:
  SealedCharaApiTest() : SealedApiTest("sealed_chara_api", "tok-sealed", "pw-sealed") {}
  void SetUp() override {
    // The order matters: the server owns the account store, the account must be saved before a
    // request reads it, and the routes are registered before the server starts.
    MakeServer();
    Json doc{{"sealed_chara",
              {{"71",
                {{"acquired_pt", 100},
                 {"income_pt", 40},
                 {"is_entered", false},
                 {"mods", Json::array({{{"type", 1}, {"activated_no", 2}, {"activation_cap_no", 4}}})},
                 {"total_costs", {{"1", Json::array({20, 60, 120, 200})}}}}}}}};
    ASSERT_TRUE(server_->Accounts()->Save("me", doc));
    api = std::make_unique<SealedCharaApi>(*api_, *server_->Accounts(), "me");
    StartServer();
  }
  std::unique_ptr<SealedCharaApi> api;
};

TEST_F(SealedCharaApiTest, ConfirmHandsTheIncomeOnceAndModifyKeepsToTheCapAndThePoints) {
  const auto confirm = Call("event/sealed_chara/confirm", Json{{"event_id", 71}});
  ASSERT_EQ(confirm.status, 200);
  EXPECT_EQ(confirm.body["data"]["income_pt"], 40);
  EXPECT_EQ(confirm.body["data"]["event_record"]["is_entered"], true);
  // The first confirm saved income_pt as 0, so the second has nothing left to hand out.
  EXPECT_EQ(Call("event/sealed_chara/confirm", Json{{"event_id", 71}}).body["data"]["income_pt"], 0);

  auto modify = [&](int no) {
    return Call("event/sealed_chara/modify", Json{{"event_id", 71}, {"mods", Json::array({{{"type", 1}, {"no", no}}})}});
  };
  EXPECT_EQ(modify(5).status, 422) << "above the cap";
  // Step 4 is within the cap of 4, so only the point check can refuse it.
  EXPECT_EQ(modify(4).status, 422) << "200 points are more than the 100 earned";
  // Step 1 costs 20 of the 100 points. The reply shows 1 in place of the seeded 2, so a step can
  // also be lowered.
  const auto back = modify(1);
  ASSERT_EQ(back.status, 200);
  EXPECT_EQ(back.body["data"]["event_record"]["mods"][0]["activated_no"], 1);
  EXPECT_EQ(Call("event/sealed_chara/modify", Json{{"event_id", 9}, {"mods", Json::array()}}).status, 404);
}

}  // namespace
}  // namespace devserver

#include "engine/testing/SourceRoot.h"

namespace devserver {
namespace {

TEST_F(SealedCharaApiTest, TheSampleEventIsSeededOnlyWhereThereIsNone) {
  std::string error;
  // SetUp gave this account 100 points and the sample holds 150, so the value read next tells
  // which record survived.
  EXPECT_TRUE(SealedCharaApi::SeedEvents(*server_->Accounts(), "me",
                                         engine::testing::SourceRoot() / "data/sample/sealed_chara_event.json", &error));
  EXPECT_EQ(server_->Accounts()->Load("me").document["sealed_chara"]["71"]["acquired_pt"], 100)
      << "the account's own record stays";
  ASSERT_TRUE(server_->Accounts()->Save("fresh", Json{{"player", Json::object()}}));
  ASSERT_TRUE(SealedCharaApi::SeedEvents(*server_->Accounts(), "fresh",
                                         engine::testing::SourceRoot() / "data/sample/sealed_chara_event.json", &error))
      << error;
  EXPECT_EQ(server_->Accounts()->Load("fresh").document["sealed_chara"]["71"]["acquired_pt"], 150);
}

}  // namespace
}  // namespace devserver
