/*
 * Runs the bonus pass endpoints end to end through the sealed API against an account holding only
 * the sample pass and an empty wallet list. The cases send a request, check the decrypted answer,
 * then read the account back from the store to see what was saved. Between them they cover paying
 * out tiers, opening the premium track through a wallet, and checking off a reminder.
 */
#include "devserver/BonusPassApi.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kPassToken = "tok-bonus-pass-api";
constexpr const char* kPassPassword = "pw-bonus-pass-api";
constexpr const char* kPassAccount = "p1";

class BonusPassApiTest : public api_test::SealedApiTest {
 protected:
  BonusPassApiTest() : SealedApiTest("bonus_pass_api", kPassToken, kPassPassword) {}
  void SetUp() override {
    // MakeServer comes first because the account store is reached through server_, and the pass
    // API is built on that store and api_ before StartServer lets requests in.
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(kPassAccount, Json{{"player", {{"player_code", "P-1"}}},
                                                             {"wallets", Json::array()},
                                                             {"bonus_pass", BonusPassApi::SampleBonusPass()}}));
    pass_ = std::make_unique<BonusPassApi>(*api_, *server_->Accounts(), kPassAccount);
    StartServer();
  }

  // Sends a sealed PUT, which the checkoff case uses in place of Call. It returns only the HTTP
  // status, or 0 when no response arrived, so a lost connection fails the comparison instead of
  // dereferencing an empty result.
  int Put(const std::string& path, const Json& request) {
    httplib::Headers headers{{"x-sl-protocol", "2"}, {"x-sl-token", token_}};
    auto res =
        client_->Put("/api/" + path, headers, ApiHost::SealAes(request.dump(), password_), "application/octet-stream");
    return res ? res->status : 0;
  }
  Json Stored() { return server_->Accounts()->Load(kPassAccount).document; }

  std::unique_ptr<BonusPassApi> pass_;
};

TEST_F(BonusPassApiTest, TheUnlockedTrackPaysItsAchievedTiersOnceAndTheLockedOneNothing) {
  const api_test::SealedAnswer list = Call("bonus_pass/progressions", Json::object());
  ASSERT_EQ(list.status, 200);
  const Json& progression = list.body["data"]["progressions"][0];
  EXPECT_EQ(progression["pass_id"], 9811);
  EXPECT_EQ(progression["tier"], 5);  // 700 points of tiers of 120
  EXPECT_EQ(progression["progression"], 700);
  EXPECT_EQ(progression["free_track"]["received_tier"], 2);
  EXPECT_TRUE(progression["premium_track"]["is_locked"]);
  EXPECT_FALSE(progression.contains("rewards"));

  // Tier 5 needs 5 * 120 = 600 points and tier 6 would need 720, so 700 points achieve tier 5.
  // With tier 2 already received, tiers 3, 4 and 5 remain.
  const api_test::SealedAnswer received = Call("bonus_pass/tier/receive_reward", Json{{"pass_id", 9811}});
  ASSERT_EQ(received.status, 200);
  const Json& list3 = received.body["data"]["received_list"];
  ASSERT_EQ(list3.size(), 3u);
  EXPECT_EQ(list3[0]["track"], 1);
  EXPECT_EQ(list3[0]["tier"], 3);
  EXPECT_EQ(list3[2]["tier"], 5);
  // The val of a reward is the wallet's running total, not the tier's own amount: the last entry
  // shows all three payments, 6000, the same balance the sync block reports.
  EXPECT_EQ(list3[2]["rewards"][0]["val"], 1500 + 2000 + 2500);
  EXPECT_EQ(received.body["sync"]["wallet"][0]["data"][0]["val"], 6000);
  EXPECT_EQ(Stored()["bonus_pass"][0]["free_track"]["received_tier"], 5);
  EXPECT_EQ(Stored()["bonus_pass"][0]["premium_track"]["received_tier"], 0);

  EXPECT_TRUE(Call("bonus_pass/tier/receive_reward", Json{{"pass_id", 9811}}).body["data"]["received_list"].empty());
  EXPECT_EQ(Call("bonus_pass/tier/receive_reward", Json{{"pass_id", 1}}).status, 404);
  EXPECT_EQ(Call("bonus_pass/tier/receive_reward", Json{{"pass_id", "9811"}}).status, 400);
}

TEST_F(BonusPassApiTest, BuyingTheUnlockProductOpensThePremiumTrack) {
  Json doc = Stored();
  // Only the wallet is written; the pass entry in the document stays as it was. The track must
  // therefore open because the account holds unlock_9811.
  doc["wallets"] = Json::array({Json{{"category", "bonus_pass"}, {"name", "unlock_9811"}, {"val", 1}}});
  ASSERT_TRUE(server_->Accounts()->Save(kPassAccount, doc));
  const api_test::SealedAnswer list = Call("bonus_pass/progressions", Json::object());
  ASSERT_EQ(list.status, 200);
  EXPECT_FALSE(list.body["data"]["progressions"][0]["premium_track"]["is_locked"]);
  const api_test::SealedAnswer received = Call("bonus_pass/tier/receive_reward", Json{{"pass_id", 9811}});
  ASSERT_EQ(received.status, 200);
  const Json& tiers = received.body["data"]["received_list"];
  ASSERT_EQ(tiers.size(), 3u + 5u) << "tiers 3-5 of track 1 and 1-5 of track 2";
  // Track 1's three entries come first, so index 3 is the first of track 2, which starts at tier 1
  // because nothing was received on it.
  EXPECT_EQ(tiers[3]["track"], 2);
  EXPECT_EQ(tiers[3]["tier"], 1);
  EXPECT_EQ(Stored()["bonus_pass"][0]["premium_track"]["received_tier"], 5);

  const Json product = BonusPassApi::SampleUnlockProduct();
  EXPECT_EQ(product["shop_id"], 9811);
  EXPECT_EQ(product["wallets"][0]["name"], "unlock_9811");
}

TEST_F(BonusPassApiTest, ACheckoffRecordsTheRemindedTierOnBothTracks) {
  EXPECT_EQ(Put("bonus_pass/progression/checkoff", Json{{"pass_id", 9811}, {"tier", 5}}), 200);
  EXPECT_EQ(Stored()["bonus_pass"][0]["free_track"]["remind_tier"], 5);
  EXPECT_EQ(Stored()["bonus_pass"][0]["premium_track"]["remind_tier"], 5);
  EXPECT_EQ(Put("bonus_pass/progression/checkoff", Json{{"pass_id", 2}, {"tier", 5}}), 404);
}

}  // namespace
}  // namespace devserver
