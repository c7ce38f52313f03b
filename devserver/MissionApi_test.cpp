/*
 * Runs the mission routes against a stored account with three missions worth 100 gold each, of
 * which 1 and 3 are achieved. The test follows one list call, one mixed receive, one repeat and
 * two malformed requests, and compares the answers with the document read back from the store.
 */
#include "devserver/MissionApi.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-mission-api";
constexpr const char* kPassword = "pw-mission-api";
constexpr const char* kAccount = "p1";

class MissionApiTest : public api_test::SealedApiTest {
 protected:
  MissionApiTest() : SealedApiTest("mission_api", kToken, kPassword) {}
  void SetUp() override {
    // The order matters: the account store comes from the server, the account must be there before
    // the calls, and the routes are added before the server starts.
    MakeServer();
    const Json gold = Json::array({Json{{"category", "point"}, {"name", "gold"}, {"count", 100}}});
    // The wallet starts at 5 and not 0, so the expected 205 shows that rewards are added to the
    // balance and do not replace it.
    ASSERT_TRUE(server_->Accounts()->Save(
        kAccount, Json{{"player", {{"player_code", "P-1"}}},
                       {"wallets", Json::array({Json{{"category", "point"}, {"name", "gold"}, {"val", 5}}})},
                       {"missions", Json::array({Json{{"id", 1}, {"status", 1}, {"rewards", gold}},
                                                 Json{{"id", 2}, {"status", 0}, {"rewards", gold}},
                                                 Json{{"id", 3}, {"status", 1}, {"rewards", gold}}})}}));
    missions_ = std::make_unique<MissionApi>(*api_, *server_->Accounts(), kAccount);
    StartServer();
  }

  // Reads the store afresh, so the checks see what was saved and not just what was answered.
  Json Stored() { return server_->Accounts()->Load(kAccount).document; }

  // Held for the whole test, because the registered handlers point into this object.
  std::unique_ptr<MissionApi> missions_;
};

TEST_F(MissionApiTest, OnlyAchievedMissionsAreReceivedOnceAndPayTheirRewards) {
  const api_test::SealedAnswer list = Call("mission/list/category", Json{{"category_id", 2}});
  ASSERT_EQ(list.status, 200);
  ASSERT_EQ(list.body["data"]["record_list"].size(), 3u);
  EXPECT_EQ(list.body["data"]["record_list"][0]["status"], 1);
  EXPECT_FALSE(list.body["data"]["record_list"][0].contains("rewards"));

  // Mixes the cases: 1 and 3 are achieved, 2 has status 0 and 9 does not exist. The two payable
  // ids stand around the rejected ones, which shows that a rejection does not end the loop.
  const api_test::SealedAnswer answer = Call("mission/receive", Json{{"id_list", {1, 2, 9, 3}}});
  ASSERT_EQ(answer.status, 200);
  const Json& data = answer.body["data"];
  ASSERT_EQ(data["received_list"].size(), 2u);
  EXPECT_EQ(data["received_list"][0]["id"], 1);
  EXPECT_EQ(data["received_list"][1]["rewards"][0]["rid"], "wallet.point.gold");
  // The value is the running balance, not the reward: 5 + 100 = 105 after mission 1, then 205
  // after mission 3.
  EXPECT_EQ(data["received_list"][1]["rewards"][0]["val"], 205);
  ASSERT_EQ(data["rejected_reasons"].size(), 2u);
  EXPECT_EQ(data["rejected_reasons"][0], (Json{{"id", 2}, {"reason", "INVALID_MISSION_STATUS"}}));
  EXPECT_EQ(answer.body["sync"]["mission_record"][0]["data"].size(), 2u);
  EXPECT_EQ(answer.body["sync"]["wallet"][0]["data"][0]["val"], 205);
  EXPECT_EQ(Stored()["missions"][0]["status"], 2);

  // Mission 1 now has status 2, so the repeat is answered with nothing received and the balance
  // stays at 205.
  const api_test::SealedAnswer again = Call("mission/receive", Json{{"id_list", {1}}});
  EXPECT_TRUE(again.body["data"]["received_list"].empty());
  EXPECT_EQ(Stored()["wallets"][0]["val"], 205);
  // A text in place of the list, and then a list holding a text, are refused outright and not
  // reported as rejected ids.
  EXPECT_EQ(Call("mission/receive", Json{{"id_list", "1"}}).status, 400);
  EXPECT_EQ(Call("mission/receive", Json{{"id_list", {"x"}}}).status, 400);
}

}  // namespace
}  // namespace devserver
