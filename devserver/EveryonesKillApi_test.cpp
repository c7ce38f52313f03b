/*
 * Runs the everyone's-kill confirmation and the lending of units against a real DevServer with one
 * stored account. SetUp saves the account, builds both APIs on the same host and store, then
 * starts the server. The tests change or read the stored document directly and send requests
 * through Call, so they see both the answer and what was saved.
 */
#include "devserver/EveryonesKillApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"
#include "devserver/GameAccountApi.h"
#include "devserver/LendUnitsApi.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-kill-api";
constexpr const char* kPassword = "pw-kill-api";
constexpr const char* kAccount = "p1";

class EveryonesKillApiTest : public api_test::SealedApiTest {
 protected:
  EveryonesKillApiTest() : SealedApiTest("everyones_kill_api", kToken, kPassword) {}
  // The account must be saved before a request can load it. Its units 4 and 5 are the ones the
  // lending test may use.
  void SetUp() override {
    MakeServer();
    Json account{
        {"player", {{"player_code", "P1"}}},
        {"units", Json::array({Json{{"instance_id", 4}, {"card_id", 1001}}, Json{{"instance_id", 5}, {"card_id", 1002}}})},
        {"everyones_kill", EveryonesKillApi::SampleEvents()}};
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, account));
    kill_ = std::make_unique<EveryonesKillApi>(*api_, *server_->Accounts(), kAccount);
    lend_ = std::make_unique<LendUnitsApi>(*api_, *server_->Accounts(), kAccount);
    StartServer();
  }

  // A quest end of the sample event, as the quest end records it.
  void Run(int quest, std::int64_t kills) {
    // Loads and saves the whole document around RecordRun, because RecordRun changes just the copy
    // it is given.
    Json doc = server_->Accounts()->Load(kAccount).document;
    EveryonesKillApi::RecordRun(doc, quest, kills);
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  }

  std::unique_ptr<EveryonesKillApi> kill_;
  std::unique_ptr<LendUnitsApi> lend_;
};

TEST_F(EveryonesKillApiTest, KillsAddUpAndEachThresholdRewardIsGrantedOnce) {
  Run(9001, 60);
  Run(9002, 450);
  Run(7, 999);  // not an event quest
  const auto first = Call("event/subdue_raid/confirm", {{"scene", "quest"}, {"event_id", 63}});
  ASSERT_EQ(first.status, 200);
  const Json& data = first.body["data"];
  // 60 + 450 = 510 in total, and the best single run is 450. Had quest 7 counted, these would be
  // 1509 and 999.
  EXPECT_EQ(data["progress_of_self"], 510);
  EXPECT_EQ(data["progress_of_best"], 450);
  // The fixed count is 120000, so 120000 + 510 = 120510.
  EXPECT_EQ(data["progress_of_everyone"], 120510) << "the others' fixed count plus the player's";
  EXPECT_EQ(data["rewards_of_self"].size(), 2u);
  ASSERT_EQ(data["rewards_of_best"].size(), 1u);
  EXPECT_EQ(data["rewards_of_best"][0]["rewards"][0]["derived"][0]["rid"], "item.sample.1");
  EXPECT_EQ(data["rewards_of_everyone"].size(), 1u);

  const auto again = Call("event/subdue_raid/confirm", {{"scene", "login"}, {"event_id", 63}});
  ASSERT_EQ(again.status, 200);
  EXPECT_TRUE(again.body["data"]["rewards_of_self"].empty()) << "granted once";
  EXPECT_TRUE(again.body["data"]["rewards_of_best"].empty());
  // The event id is valid here, so the missing scene is what is refused.
  EXPECT_EQ(Call("event/subdue_raid/confirm", {{"event_id", 63}}).status, 400);
}

TEST_F(EveryonesKillApiTest, LendSlotsTakeOnlyOwnUnitsOrNothing) {
  EXPECT_EQ(Call("social/rental_units/update", {{"rental_units", {{"s1", 4}, {"s2", 0}, {"s3", 5}}}}).status, 200);
  Json stored = server_->Accounts()->Load(kAccount).document["rental_units"];
  EXPECT_EQ(stored["s1"], 4);
  // A 0 in the request empties the slot and is stored as null, not as the number 0.
  EXPECT_TRUE(stored["s2"].is_null());
  // The account holds no unit 99.
  EXPECT_EQ(Call("social/rental_units/update", {{"rental_units", {{"s1", 99}, {"s2", 0}, {"s3", 0}}}}).status, 400);
  // An update must name s1, s2 and s3, even when its one slot holds an owned unit.
  EXPECT_EQ(Call("social/rental_units/update", {{"rental_units", {{"s1", 4}}}}).status, 400);
  stored = server_->Accounts()->Load(kAccount).document["rental_units"];
  EXPECT_EQ(stored["s3"], 5) << "a refused update stores nothing";
}

}  // namespace
}  // namespace devserver
