/*
 * Sends sale, ranch and support-unit requests to a running server and checks both the answer and
 * the document that was stored. Each fixture creates the server, puts an account in its store,
 * builds the API on it and then starts the server; the tests go through Call and reload the
 * account through Stored. One fixture uses a small hand-written account whose limits lie close by,
 * the other the seeded sample account. Calls within a test share one account, so later
 * expectations depend on what earlier calls spent.
 */
#include "devserver/SideScreensApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"
#include "devserver/TitleRoad.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSideToken = "tok-side-screens";
constexpr const char* kSidePassword = "pw-side-screens";
constexpr const char* kSideAccount = "p1";
// The fixtures hand this to the API as its clock, so elapsed minutes are exact and a new start_at
// can be compared for equality.
constexpr std::int64_t kSideNow = 1700000000;

// 990 gold of a 1000 cap, 5 of item.mat.a at 10, 3 tickets at 100; a ranch of tier 2 (10 gold and
// 100 experience a minute) for at most 60 minutes, started 125 minutes ago.
Json SideAccount() {
  // The numbers put each limit within reach of one call. Gold is 10 below the cap. The skill
  // recipe takes 4 of the 5 materials and leaves 1, too few for the 6 of the passive recipe.
  // exp_items stands unsorted on purpose of the ranch test: taken in this order, 6000 experience
  // would come out as 60 of r_all instead of 6 of sr_all.
  return Json{
      {"player", {{"player_code", "P1"}}},
      {"modules",
       {{"farming", Json::array({Json{{"section", "basic"},
                                      {"tier", 2},
                                      {"interval_min", 1},
                                      {"term_min", 60},
                                      {"start_at", kSideNow - 125 * 60}}})}}},
      {"wallets", Json::array({Json{{"category", "point"}, {"name", "gold"}, {"val", 990}},
                               Json{{"category", "ticket"}, {"name", "t"}, {"val", 3}}})},
      {"items", Json::array({Json{{"id", "item.mat.a"}, {"val", 5}}})},
      {"boms", Json::array({Json{{"instance_id", 7}, {"card_id", 20001}, {"exskill_lv", 1}, {"passive_lv", 2}}})},
      {"bom_recipes",
       {{"exskill", {{"20001", {{"max", 2}, {"levels", {{"1", Json::array({Json{{"rid", "item.mat.a"}, {"val", 4}}})}}}}}}},
        {"passive",
         {{"20001", {{"max", 5}, {"levels", {{"2", Json::array({Json{{"rid", "item.mat.a"}, {"val", 6}}})}}}}}}}}},
      {"gold_cap", 1000},
      {"sale_prices", {{"item.mat.a", 10}, {"wallet.ticket.t", 100}}},
      {"ranch_rewards", {{"2", {{"gold", 10}, {"unit_exp", 100}}}}},
      {"exp_items", Json::array({Json{{"name", "r_all"}, {"exp", 100}}, Json{{"name", "ssr_all"}, {"exp", 10000}},
                                 Json{{"name", "sr_all"}, {"exp", 1000}}})}};
}

// The value of the wallet of that name, or -1 when none.
std::int64_t SideWalletOf(const Json& doc, const std::string& name) {
  // Matches on the name alone and takes the first hit, so it suits accounts whose wallet names
  // differ across categories. The -1 tells a wallet that does not exist from one that stands at 0.
  for (const Json& w : doc["wallets"])
    if (w["name"] == name) return w["val"].get<std::int64_t>();
  return -1;
}

class SideScreensApiTest : public api_test::SealedApiTest {
 protected:
  SideScreensApiTest() : SealedApiTest("side_screens_api", kSideToken, kSidePassword) {}
  // MakeServer has to come first, because the store and api_ are used right after it. The account
  // is saved and the API built before StartServer, so both are in place when the first request
  // arrives.
  void SetUp() override {
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(kSideAccount, SideAccount()));
    api = std::make_unique<SideScreensApi>(*api_, *server_->Accounts(), kSideAccount, [] { return kSideNow; });
    StartServer();
  }

  // Loads from the store on each call, so a test sees what was really saved and not just what the
  // answer claimed.
  Json Stored() { return server_->Accounts()->Load(kSideAccount).document; }
  static std::int64_t Wallet(const Json& doc, const std::string& name) { return SideWalletOf(doc, name); }

  // Keeps a reference to the account store of server_, so it must not be used after that server is
  // gone.
  std::unique_ptr<SideScreensApi> api;
};

// Two orders of different kinds in one request: 2 * 10 for the item and 1 * 100 for the ticket
// make 120 gold. 990 + 120 would be 1110, so 110 of it is lost at the cap while the goods are
// still taken in full.
TEST_F(SideScreensApiTest, ASaleTakesTheGoodsAndPaysGoldUpToTheCap) {
  const auto answer =
      Call("sales/sell/item", Json{{"sell_orders", Json::array({Json{{"resource_id", "item.mat.a"}, {"amount", 2}},
                                                                Json{{"resource_id", "wallet.ticket.t"}, {"amount", 1}}})}});
  ASSERT_EQ(answer.status, 200) << answer.body.dump();
  const Json stored = Stored();
  EXPECT_EQ(stored["items"][0]["val"], 3);
  EXPECT_EQ(Wallet(stored, "t"), 2);
  EXPECT_EQ(Wallet(stored, "gold"), 1000) << "990 + 120 stops at the cap";
  const Json& sync = answer.body["sync"];
  // The whole row is compared, so val must be the amount left, not the amount sold, and an
  // additional field would fail too.
  EXPECT_EQ(sync["item"][0]["data"][0], (Json{{"id", "item.mat.a"}, {"val", 3}}));
  // Two wallet rows: the ticket that was sold and the gold that was paid.
  ASSERT_EQ(sync["wallet"][0]["data"].size(), 2u);
}

TEST_F(SideScreensApiTest, ABadSaleChangesNothing) {
  // The doubled order matters most: 3 of 5 passes when each order is checked alone, yet both
  // together would take 6. An empty order list is refused as well, not answered as a sale of
  // nothing.
  const Json cases[] = {
      Json{{"sell_orders", Json::array({Json{{"resource_id", "item.mat.a"}, {"amount", 6}}})}},  // more than held
      Json{{"sell_orders", Json::array({Json{{"resource_id", "item.mat.a"}, {"amount", 0}}})}},
      Json{{"sell_orders", Json::array({Json{{"resource_id", "item.other"}, {"amount", 1}}})}},  // not priced
      Json{{"sell_orders", Json::array({Json{{"resource_id", "item.mat.a"}, {"amount", 3}},
                                        Json{{"resource_id", "item.mat.a"}, {"amount", 3}}})}},  // twice
      Json{{"sell_orders", Json::array()}},
  };
  for (const Json& request : cases) {
    SCOPED_TRACE(request.dump());
    EXPECT_EQ(Call("sales/sell/item", request).status, 400);
    // Checked inside the loop because the cases share one account: a case that changed it would
    // otherwise distort the ones after it.
    EXPECT_EQ(Stored(), SideAccount());
  }
}

// The ranch ran 125 minutes, but term_min limits the grant to 60, and the huge reported duration
// must not raise it.
TEST_F(SideScreensApiTest, TheRanchGrantsFromItsOwnStartAndTermNotTheReportedDuration) {
  const auto answer = Call("farming/yield", Json{{"section", "basic"}, {"assumed_duration", 999999}});
  ASSERT_EQ(answer.status, 200) << answer.body.dump();
  const Json stored = Stored();
  // 60 minutes at most: 600 gold (capped at 1000) and 6000 experience as 6 of sr_all.
  EXPECT_EQ(Wallet(stored, "gold"), 1000);
  // 6000 experience holds no ssr_all of 10000 and exactly 6 sr_all of 1000. The account had no
  // such wallet, so the grant has to create it.
  EXPECT_EQ(Wallet(stored, "sr_all"), 6);
  // Nothing remains for the smallest item, and no empty wallet may be created for it.
  EXPECT_EQ(Wallet(stored, "r_all"), -1);
  // The start moves to now, so the 65 minutes beyond the term are not kept for the next
  // collection.
  EXPECT_EQ(stored["modules"]["farming"][0]["start_at"], kSideNow);
  EXPECT_EQ(answer.body["sync"]["module_prop"][0]["data"]["farming"][0]["start_at"], kSideNow);
  // One reward for the gold and one for the sr_all experience items.
  ASSERT_EQ(answer.body["data"]["rewards"].size(), 2u);
  EXPECT_EQ(answer.body["data"]["rewards"][0]["inc"], 600);
  // inc is the full grant and over the part the cap cut off: 990 + 600 - 1000 = 590, so only 10
  // gold was credited.
  EXPECT_EQ(answer.body["data"]["rewards"][0]["over"], 590);

  // Right after a collection nothing has accrued, whatever is reported.
  const auto again = Call("farming/yield", Json{{"section", "basic"}, {"assumed_duration", 3600}});
  // The clock stands still, so zero minutes have passed since the new start_at; that is a success
  // with an empty list, not an error.
  ASSERT_EQ(again.status, 200);
  EXPECT_TRUE(again.body["data"]["rewards"].empty());
  EXPECT_EQ(Call("farming/yield", Json{{"section", "other"}}).status, 400);
}

// The skill goes from 1 to 2 for 4 of the 5 materials. The refusals that follow rely on this first
// raise: it brings the skill to its maximum and leaves 1 material.
TEST_F(SideScreensApiTest, ASupportUnitRisesByItsRecipeUpToItsMaximum) {
  const auto raised = Call("bom/enhancement", Json{{"instance_id", 7}});
  ASSERT_EQ(raised.status, 200) << raised.body.dump();
  EXPECT_EQ(raised.body["data"]["boms"]["exskill_lv"], 2);
  EXPECT_EQ(raised.body["sync"]["bom"][0]["data"][0]["exskill_lv"], 2);
  EXPECT_EQ(Stored()["items"][0]["val"], 1);
  struct Case {
    const char* path;
    int instance, status;
    const char* reason;
  };
  // The skill now stands at its maximum of 2, and level 2 has no recipe either, so the first case
  // also shows that the maximum is tested before the recipe. The passive at level 2 needs 6
  // materials and finds 1. No unit has instance 8.
  for (const Case& c :
       {Case{"bom/enhancement", 7, 422, "ALREADY_MAX_LEVEL"}, Case{"bom/enhancement/passive", 7, 422, "NOT_ENOUGH_MATERIAL"},
        Case{"bom/enhancement", 8, 404, "NOT_FOUND"}}) {
    SCOPED_TRACE(c.reason);
    // Taken anew for each case, since the successful raise has already changed the seeded account.
    const Json before = Stored();
    const auto answer = Call(c.path, Json{{"instance_id", c.instance}});
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body["data"]["rejected_reason"], c.reason);
    EXPECT_EQ(Stored(), before);
  }
}

// The seeded sample account: the equipment sells and the sample support unit rises by its recipes.
class SideScreensSampleTest : public api_test::SealedApiTest {
 protected:
  SideScreensSampleTest() : SealedApiTest("side_screens_sample", kSideToken, kSidePassword) {}
  // Seeds the sample account instead of SideAccount, so these tests also prove that its own price
  // and recipe tables work with the API.
  void SetUp() override {
    MakeServer();
    std::string error;
    ASSERT_TRUE(TitleRoad::SeedSampleAccount(*server_->Accounts(), &error)) << error;
    api = std::make_unique<SideScreensApi>(*api_, *server_->Accounts(), TitleRoad::SampleAccountId, [] { return kSideNow; });
    StartServer();
  }
  Json Stored() { return server_->Accounts()->Load(TitleRoad::SampleAccountId).document; }
  // Gives 0 for a row that is sold out and -1 for no row at all; the sub-skill test relies on that
  // difference.
  static std::int64_t Held(const Json& doc, const std::string& id) {
    for (const Json& item : doc["items"])
      if (item["id"] == id) return item["val"].get<std::int64_t>();
    return -1;
  }

  std::unique_ptr<SideScreensApi> api;
};

TEST_F(SideScreensSampleTest, TheSampleWorldSellsEquipmentAndRaisesItsSupportUnit) {
  // Read before the sale, so the check depends on the price of 300 and not on the gold the sample
  // starts with. It holds as long as the cap leaves room for the sale.
  const std::int64_t gold = SideWalletOf(Stored(), "gold");
  const auto sold =
      Call("sales/sell/item", Json{{"sell_orders", Json::array({Json{{"resource_id", "item.equip.901"}, {"amount", 1}}})}});
  ASSERT_EQ(sold.status, 200) << sold.body.dump();
  EXPECT_EQ(Held(Stored(), "item.equip.901"), 1);
  EXPECT_EQ(SideWalletOf(Stored(), "gold"), gold + 300);

  // 40 materials: skill 1 -> 2 -> 3 costs 2 + 4, passive 1 -> 2 -> 3 costs 3 + 6, then both are at their maximum.
  for (const char* path : {"bom/enhancement", "bom/enhancement", "bom/enhancement/passive", "bom/enhancement/passive"}) {
    SCOPED_TRACE(path);
    const auto raised = Call(path, Json{{"instance_id", 1}});
    ASSERT_EQ(raised.status, 200) << raised.body.dump();
    EXPECT_EQ(raised.body["sync"]["bom"][0]["data"][0]["card_id"], 20002);
  }
  const Json stored = Stored();
  EXPECT_EQ(stored["boms"][0]["exskill_lv"], 3);
  EXPECT_EQ(stored["boms"][0]["passive_lv"], 3);
  EXPECT_EQ(Held(stored, "item.mat.sample"), 40 - 2 - 4 - 3 - 6);
  // Both tracks stop at 3 although 25 materials are left, so the refusal comes from the maximum
  // and not from a shortage.
  for (const char* path : {"bom/enhancement", "bom/enhancement/passive"}) {
    const auto refused = Call(path, Json{{"instance_id", 1}});
    EXPECT_EQ(refused.status, 422) << path;
    EXPECT_EQ(refused.body["data"]["rejected_reason"], "ALREADY_MAX_LEVEL") << path;
  }
}

TEST_F(SideScreensSampleTest, TheSampleWorldSellsSubSkillsFromStock) {
  const std::int64_t gold = SideWalletOf(Stored(), "gold");
  const auto sold = Call("sales/sell/item",
                         Json{{"sell_orders", Json::array({Json{{"resource_id", "skill.attachable.501"}, {"amount", 2}},
                                                           Json{{"resource_id", "skill.attachable.503"}, {"amount", 1}}})}});
  ASSERT_EQ(sold.status, 200) << sold.body.dump();
  const Json stored = Stored();
  EXPECT_EQ(Held(stored, "skill.attachable.501"), 1);
  // Selling the last one leaves the row in place with 0 instead of removing it.
  EXPECT_EQ(Held(stored, "skill.attachable.503"), 0);
  EXPECT_EQ(SideWalletOf(stored, "gold"), gold + 2 * 10 + 30);
  // The stock comes back as item rows, which the client reads as its sub-skills.
  const Json& items = sold.body["sync"]["item"][0]["data"];
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]["id"], "skill.attachable.501");
  EXPECT_EQ(items[0]["val"], 1);

  // More than is left, or a sub-skill without a price, is refused and changes nothing.
  for (const char* rid : {"skill.attachable.501", "skill.attachable.502"}) {
    // One request asks for 2 of a sub-skill with 1 left, the other for a sub-skill the price table
    // does not name.
    const auto refused =
        Call("sales/sell/item", Json{{"sell_orders", Json::array({Json{{"resource_id", rid}, {"amount", 2}}})}});
    EXPECT_EQ(refused.status, 400) << rid;
  }
  // Compared with the state after the successful sale, not with the fresh sample.
  EXPECT_EQ(Stored(), stored);
}

}  // namespace
}  // namespace devserver
