/*
 * Drives the unit growth endpoints through a running server against one small account whose
 * numbers are chosen so that costs and limits meet exactly. The fixture saves that account, builds
 * the API over the same store and then starts the server. A test sends a request, checks the
 * answer, and reads the document back from the store to see what was really kept. Some tests
 * rewrite the stored document between calls to reach a state such as a maximum level without
 * playing up to it.
 */
#include "devserver/UnitGrowthApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-growth-api";
constexpr const char* kPassword = "pw-growth-api";
constexpr const char* kAccount = "p1";

// Unit 1 (card 1001) at level 1; levels at 0, 500 and 1500 experience; r_all gives 100 and
// sr_all 1000, at 1 gold per point; card 1001's third EX skill costs 2 keys per level up to 3;
// awakening costs 1, 2, 2, 3, 3; shop 40 sells a point for 3 of item.awake.
Json Account() {
  return Json::parse(R"({
    "player": {"player_code": "P1"},
    "units": [{"instance_id": 1, "card_id": 1001, "t_exp": 0, "r_unit_lv": 1, "exskill_lv": 1, "exskill_lv_2": 1,
               "exskill_lv_3": 1, "flags": 3, "gear_set": {}, "upa": {"all_pt": 3, "used_pt": 0, "skills": []}}],
    "wallets": [{"category": "unit_exp", "name": "r_all", "val": 10}, {"category": "unit_exp", "name": "sr_all", "val": 2},
                {"category": "point", "name": "gold", "val": 1600}],
    "items": [{"id": "item.key", "val": 3}, {"id": "item.awake", "val": 3}],
    "growth_tables": {
      "unit_exp": {"r_all": 100, "sr_all": 1000}, "gold_per_exp": 1, "exp_table": [0, 500, 1500],
      "exskill_recipes": {"1001": {"3": [[{"rid": "item.key", "count": 2}], [{"rid": "item.key", "count": 2}]]}},
      "awakening_costs": {"1001": [1, 2, 2, 3, 3]},
      "awake_point_shops": {"40": {"rid": "item.awake", "price": 3}}
    }
  })");
}

class UnitGrowthApiTest : public api_test::SealedApiTest {
 protected:
  UnitGrowthApiTest() : SealedApiTest("unit_growth_api", kToken, kPassword) {}
  // The account is saved before the API object is built and the server starts, so the first
  // request already finds unit 1 and its growth tables.
  void SetUp() override {
    MakeServer();
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, Account()));
    growth_ = std::make_unique<UnitGrowthApi>(*api_, *server_->Accounts(), kAccount);
    StartServer();
  }

  // Loads afresh on each use, so expectations see what was saved rather than what an answer
  // claims. The result is a copy: an edit to it counts only after another Save.
  Json Stored() { return server_->Accounts()->Load(kAccount).document; }
  Json StoredUnit() { return Stored()["units"][0]; }
  std::int64_t Wallet(const std::string& name) {
    // The named copy keeps the document alive for the loop. Before C++23, looping over
    // Stored()["wallets"] directly would leave a reference into a destroyed temporary.
    const Json doc = Stored();
    for (const Json& w : doc["wallets"]) {
      if (w["name"] == name) return w["val"].get<std::int64_t>();
    }
    // A missing wallet reads as -1, which no expected balance equals, so it can't pass for an
    // empty one.
    return -1;
  }
  std::int64_t Item(const std::string& id) {
    const Json doc = Stored();
    for (const Json& i : doc["items"]) {
      if (i["id"] == id) return i["val"].get<std::int64_t>();
    }
    return -1;
  }
  static Json Feed(Json materials) { return Json{{"instance_id", 1}, {"materials", std::move(materials)}}; }
  // Materials are named by the full path "wallet.unit_exp." plus the wallet name; the refusal
  // cases use another category to show that the prefix matters.
  static Json Material(const std::string& name, int val) { return Json{{"rid", "wallet.unit_exp." + name}, {"val", val}}; }

  // Held for the whole test, because Edits() is read from this object after the calls.
  std::unique_ptr<UnitGrowthApi> growth_;
};

TEST_F(UnitGrowthApiTest, FeedingTakesTheItemsAndGoldAndAnswersTheRaisedUnit) {
  // 1 x 1000 + 5 x 100 = 1500 experience, exactly the last threshold of [0, 500, 1500], so the
  // unit lands on level 3. At 1 gold per point the cost is 1500 of the 1600 held, leaving 100. The
  // wallet sync has three entries: the two fed wallets and gold.
  const auto answer = Call("unit/enhancement", Feed(Json::array({Material("sr_all", 1), Material("r_all", 5)})));
  ASSERT_EQ(answer.status, 200) << answer.body.dump();
  EXPECT_EQ(answer.body["data"]["unit"]["t_exp"], 1500);
  EXPECT_EQ(answer.body["data"]["unit"]["r_unit_lv"], 3);
  EXPECT_EQ(answer.body["data"]["cost"]["val"], 1500);
  EXPECT_EQ(answer.body["sync"]["unit"][0]["data"][0]["instance_id"], 1);
  EXPECT_EQ(answer.body["sync"]["wallet"][0]["data"].size(), 3u);
  EXPECT_EQ(Wallet("sr_all"), 1);
  EXPECT_EQ(Wallet("r_all"), 5);
  EXPECT_EQ(Wallet("gold"), 100);
  EXPECT_EQ(StoredUnit()["t_exp"], 1500);
  EXPECT_EQ(growth_->Edits(), 1);
}

TEST_F(UnitGrowthApiTest, ARefusedFeedingChangesNothing) {
  struct Case {
    Json request;
    int status;
    std::string reason;
  };
  // The r_all pair asks for 2 of the 10 held, so it is refused for naming one wallet twice and not
  // for lack of stock. The gold row names a wallet that exists but isn't a unit_exp one. The last
  // row is a sound feeding for a unit the account doesn't have.
  const Case cases[] = {
      {Feed(Json::array({Material("sr_all", 3)})), 422, "NOT_ENOUGH_MATERIAL"},  // 2 held
      {Feed(Json::array({Material("sr_all", 2)})), 422, "NOT_ENOUGH_MATERIAL"},  // 2000 gold needed
      {Feed(Json::array({Material("r_all", 1), Material("r_all", 1)})), 422, "HAS_INVALID_MATERIAL"},
      {Feed(Json::array({Json{{"rid", "wallet.point.gold"}, {"val", 1}}})), 422, "HAS_INVALID_MATERIAL"},
      {Feed(Json::array({Material("r_all", 0)})), 422, "HAS_CANT_CONSUMABLE_MATERIAL"},
      {Feed(Json::array()), 400, ""},
      {Json{{"instance_id", 9}, {"materials", Json::array({Material("r_all", 1)})}}, 404, ""},
  };
  // One snapshot serves all the cases: as none may change the document, each starts from the same
  // balances, and a single stray write would show in the final comparison.
  const Json before = Stored();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.dump());
    const auto answer = Call("unit/enhancement", c.request);
    EXPECT_EQ(answer.status, c.status);
    if (!c.reason.empty()) {
      EXPECT_EQ(answer.body["data"]["rejected_reason"], c.reason);
    }
  }
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(growth_->Edits(), 0);
}

TEST_F(UnitGrowthApiTest, AnExSkillRisesByItsRecipeUntilTheMaximum) {
  const Json request{{"instance_id", 1}, {"slot_no", 3}};
  ASSERT_EQ(Call("unit/enhancement/exskill", request).status, 200);
  // The first raise takes 2 of the 3 keys, so the same request sent again finds 1 and is refused.
  EXPECT_EQ(StoredUnit()["exskill_lv_3"], 2);
  EXPECT_EQ(Item("item.key"), 1);
  auto shortAnswer = Call("unit/enhancement/exskill", request);  // 1 key left, 2 needed
  EXPECT_EQ(shortAnswer.body["data"]["rejected_reason"], "NOT_ENOUGH_MATERIAL");
  Json doc = Stored();
  // Level 3 is written straight into the store because the remaining key can't pay for the second
  // raise. The recipe holds two cost lists, for 1 to 2 and for 2 to 3, which makes 3 the maximum.
  doc["units"][0]["exskill_lv_3"] = 3;
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  EXPECT_EQ(Call("unit/enhancement/exskill", request).body["data"]["rejected_reason"], "ALREADY_MAX_LEVEL");
  EXPECT_EQ(Call("unit/enhancement/exskill", Json{{"instance_id", 1}, {"slot_no", 4}}).status, 400);
}

TEST_F(UnitGrowthApiTest, AwakeningStaysWithinThePointsAndAResetCostsTheFee) {
  // Slots 1 and 2 cost 1 + 2 = 3, the unit's whole all_pt, so slot 3 at cost 2 has nothing left to
  // draw on in the next call.
  ASSERT_EQ(Call("unit/awakening", Json{{"instance_id", 1}, {"skills", {1, 2}}}).status, 200);
  EXPECT_EQ(StoredUnit()["upa"]["skills"], Json::array({1, 2}));
  EXPECT_EQ(StoredUnit()["upa"]["used_pt"], 3);
  EXPECT_EQ(Call("unit/awakening", Json{{"instance_id", 1}, {"skills", {3}}}).body["data"]["rejected_reason"],
            "NOT_ENOUGH_SKILL_POINT");
  EXPECT_EQ(Call("unit/awakening", Json{{"instance_id", 1}, {"skills", {6}}}).body["data"]["rejected_reason"],
            "HAS_INVALID_SLOT");
  ASSERT_EQ(Call("unit/awakening", Json{{"instance_id", 1}, {"skills", Json::array()}}).status, 200);
  EXPECT_TRUE(StoredUnit()["upa"]["skills"].empty());
  // The account's tables give no awake_reset_gold, so the fee is the default 500: 1600 - 500 =
  // 1100. The second reset below is refused although that balance would cover it.
  EXPECT_EQ(Wallet("gold"), 1100);
  EXPECT_EQ(Call("unit/awakening", Json{{"instance_id", 1}, {"skills", Json::array()}}).body["data"]["rejected_reason"],
            "ALREADY_EMPTY_SLOT");
}

TEST_F(UnitGrowthApiTest, AnAwakeningPointIsBoughtUpToFive) {
  const Json request{{"shop_id", 40}, {"instance_id", 1}};
  ASSERT_EQ(Call("sales/exchange/unit_awaking_pt", request).status, 200);
  EXPECT_EQ(StoredUnit()["upa"]["all_pt"], 4);
  EXPECT_EQ(Item("item.awake"), 0);
  EXPECT_EQ(Call("sales/exchange/unit_awaking_pt", request).body["data"]["rejected_reason"], "NOT_ENOUGH_CURRENCY");
  Json doc = Stored();
  // With 9 of item.awake against a price of 3, the cost can't be the reason for the refusal, which
  // leaves the limit of five points.
  doc["units"][0]["upa"]["all_pt"] = 5;
  doc["items"][1]["val"] = 9;
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  EXPECT_EQ(Call("sales/exchange/unit_awaking_pt", request).body["data"]["rejected_reason"], "TARGET_IS_REACHED_LIMIT");
  // The unit still stands at five points here, so this also expects an unknown shop to be reported
  // ahead of the reached limit.
  EXPECT_EQ(
      Call("sales/exchange/unit_awaking_pt", Json{{"shop_id", 41}, {"instance_id", 1}}).body["data"]["rejected_reason"],
      "INVALID_TARGET");
}

TEST_F(UnitGrowthApiTest, TheSkillInUseIsStoredPerModeForUnlockedSlots) {
  ASSERT_EQ(Call("unit/exskill/equip", Json{{"instance_id", 1}, {"slot_no", 3}, {"mode", "rental"}}).status, 200);
  EXPECT_EQ(StoredUnit()["rental_exskill"], 3);
  Json doc = Stored();
  // With flags at 3 slot 3 was accepted above; with flags at 0 slot 2 must be refused, so the
  // unit's flags decide which slots can be used.
  doc["units"][0]["flags"] = 0;
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  EXPECT_EQ(Call("unit/exskill/equip", Json{{"instance_id", 1}, {"slot_no", 2}, {"mode", "primary"}})
                .body["data"]["rejected_reason"],
            "INVALID_SKILL_SLOT");
  EXPECT_EQ(Call("unit/exskill/equip", Json{{"instance_id", 1}, {"slot_no", 1}, {"mode", "other"}}).status, 400);
}

TEST_F(UnitGrowthApiTest, TheSampleGrowthTablesLetAFreshUnitBeFed) {
  // The sample rules replace the whole table set while the wallets stay, so the sample must use
  // the same wallet names for the feeding to work.
  Json doc = Stored();
  doc["growth_tables"] = UnitGrowthApi::SampleGrowthTables();
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  // 10 r_all pieces are 1000 experience: level 5 starts at 100 + 200 + 300 + 400.
  const auto answer = Call("unit/enhancement", Feed(Json::array({Material("r_all", 10)})));
  ASSERT_EQ(answer.status, 200) << answer.body.dump();
  EXPECT_EQ(answer.body["data"]["unit"]["t_exp"], 1000);
  // 1000 is exactly where level 5 starts, so reaching a threshold already counts as the level.
  EXPECT_EQ(answer.body["data"]["unit"]["r_unit_lv"], 5);
  EXPECT_EQ(Wallet("gold"), 600);
}

}  // namespace
}  // namespace devserver
