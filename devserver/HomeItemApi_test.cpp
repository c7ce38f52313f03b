/*
 * Runs the loot box and reminder routes over HTTP against a server with one stored account. The
 * fixture saves the account, attaches the API with a fixed seed and starts the server. The tests
 * then send sealed requests and read the stored document back to see what was really saved.
 */
#include "devserver/HomeItemApi.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kHomeItemToken = "tok-home-item-api";
constexpr const char* kHomeItemPassword = "pw-home-item-api";
constexpr const char* kHomeItemAccount = "p1";

class HomeItemApiTest : public api_test::SealedApiTest {
 protected:
  HomeItemApiTest() : SealedApiTest("home_item_api", kHomeItemToken, kHomeItemPassword) {}
  void SetUp() override {
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(
        kHomeItemAccount, Json{{"player", {{"player_code", "P-1"}}},
                               {"wallets", Json::array({Json{{"category", "lootbox"}, {"name", "normal_box"}, {"val", 3}}})},
                               {"lootbox_tables", HomeItemApi::SampleLootBoxTables()},
                               {"flag_reminders", Json::array({Json{{"group", 3}, {"id", 71}, {"expire", 0}},
                                                               Json{{"group", 3}, {"id", 72}, {"expire", 0}}})}}));
    // The API is attached to the host before the server starts, and the seed 7 makes the draws
    // repeat from run to run.
    api_items_ = std::make_unique<HomeItemApi>(*api_, *server_->Accounts(), kHomeItemAccount, 7u);
    StartServer();
  }

  // Seals the request by hand with password_ for the PUT route; 0 means no response came, which
  // none of the expected statuses equals.
  int Put(const std::string& path, const Json& request) {
    httplib::Headers headers{{"x-sl-protocol", "2"}, {"x-sl-token", token_}};
    auto res =
        client_->Put("/api/" + path, headers, ApiHost::SealAes(request.dump(), password_), "application/octet-stream");
    return res ? res->status : 0;
  }
  Json Stored() { return server_->Accounts()->Load(kHomeItemAccount).document; }
  // Reads the saved document, not the reply; a wallet that is not there counts as 0.
  std::int64_t Held(const std::string& category, const std::string& name) {
    const Json stored = Stored();
    for (const Json& wallet : stored["wallets"])
      if (wallet["category"] == category && wallet["name"] == name) return wallet["val"].get<std::int64_t>();
    return 0;
  }
  static Json Open(const std::string& rid, int count) {
    return Json{{"source", "direct"}, {"resource_id", rid}, {"message_no", 0}, {"exec_num", count}};
  }

  std::unique_ptr<HomeItemApi> api_items_;
};

TEST_F(HomeItemApiTest, AnOpeningDebitsTheBoxAndCreditsOnePrizePerBox) {
  const api_test::SealedAnswer opened = Call("gacha/lootbox/open", Open("wallet.lootbox.normal_box", 2));
  ASSERT_EQ(opened.status, 200);
  const Json& prizes = opened.body["data"]["main_prizes"];
  ASSERT_EQ(prizes.size(), 2u);
  EXPECT_EQ(opened.body["data"]["actual_exec_num"], 2);
  EXPECT_EQ(Held("lootbox", "normal_box"), 1);
  // Which prizes are drawn is up to the generator, so the test checks just that their sum is above
  // zero.
  std::int64_t credited = 0;
  for (const Json& prize : prizes) credited += prize["prize"]["inc"].get<std::int64_t>();
  EXPECT_GT(credited, 0);
  // The box's new count comes back as a wallet sync block.
  EXPECT_TRUE(opened.body.contains("sync"));
}

TEST_F(HomeItemApiTest, MoreBoxesThanHeldAnUnknownBoxOrABadCountAreRefusedAndNothingIsTaken) {
  // Four is one more than held, the second box has no table, and the last two fail on the count
  // and the category. Each is refused before the debit, so all three boxes remain.
  EXPECT_EQ(Call("gacha/lootbox/open", Open("wallet.lootbox.normal_box", 4)).status, 422);
  EXPECT_EQ(Call("gacha/lootbox/open", Open("wallet.lootbox.other", 1)).status, 404);
  EXPECT_EQ(Call("gacha/lootbox/open", Open("wallet.lootbox.normal_box", 0)).status, 400);
  EXPECT_EQ(Call("gacha/lootbox/open", Open("wallet.point.gold", 1)).status, 400);
  EXPECT_EQ(Held("lootbox", "normal_box"), 3);
}

TEST_F(HomeItemApiTest, TheFlaggedRemindersAreListedAndEachCheckOffDropsOne) {
  const api_test::SealedAnswer listed = Call("reminder/flag/list", Json::object());
  ASSERT_EQ(listed.status, 200);
  EXPECT_EQ(listed.body["data"]["flag_reminders"].size(), 2u);
  EXPECT_EQ(Put("reminder/flag/checkoff", Json{{"group", 3}, {"id", 71}}), 200);
  EXPECT_EQ(Stored()["flag_reminders"].size(), 1u);
  EXPECT_EQ(Stored()["flag_reminders"][0]["id"], 72);
  // The first check-off was saved, so the same reminder is now unknown; the request after it has a
  // string group and no id, and is refused before the list is searched.
  EXPECT_EQ(Put("reminder/flag/checkoff", Json{{"group", 3}, {"id", 71}}), 404);
  EXPECT_EQ(Put("reminder/flag/checkoff", Json{{"group", "3"}}), 400);
}

}  // namespace
}  // namespace devserver
