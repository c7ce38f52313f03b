/*
 * These tests drive GachaApi through HTTP calls to a server started for each test, then compare
 * the answer with the account document read back from the store. The base fixture keeps one
 * account with a priced gacha, a closed one and an unused payment, and the stamp fixture adds a
 * card to the priced table. The routes work on the stored document, so a test that needs other
 * data loads it, edits it and saves it before the next call. Prizes are random, so checks on the
 * priced gacha use counts, costs and records and not which prize came out.
 */
#include "devserver/GachaApi.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kToken = "tok-gacha-api";
constexpr const char* kPassword = "pw-gacha-api";
// The key of the document in the store. The scope in the sync blocks is built from the player_code
// "P1" instead, which is why the tests expect "player@P1" and not this id.
constexpr const char* kAccount = "p1";

class GachaApiTest : public api_test::SealedApiTest {
 protected:
  GachaApiTest() : SealedApiTest("gacha_api", kToken, kPassword) {}
  void SetUp() override {
    MakeServer();
    // One draw costs 300 stones and gives one prize. The weights 3 and 1 out of 4 agree with the
    // stored texts "75%" and "25%"; the two are separate fields, so a change to one needs the same
    // change to the other.
    Json table{{"cost", {{"category", "point"}, {"name", "stone"}, {"num", 300}}},
               {"draw", 1},
               {"max_exec", 1},
               {"prizes", Json::array({Json{{"no", 1}, {"rid", "wallet.point.gold"}, {"weight", 3}, {"p", "75%"}},
                                       Json{{"no", 2}, {"rid", "unit.card.101"}, {"weight", 1}, {"p", "25%"}}})},
               {"rarities", Json::array({Json{{"rid", "rarity.SSR"}, {"p", "25%"}}})}};
    // Both gachas share the table, but only "g.1" is in gacha_ids, so "closed.1" is known and
    // still not open. The two coin wallets hold 100 + 500 = 600 stones, exactly two draws.
    ASSERT_TRUE(server_->Accounts()->Save(
        kAccount, Json{{"player", {{"player_code", "P1"}}},
                       {"gacha_ids", Json::array({"g.1"})},
                       {"gacha_tables", {{"g.1", table}, {"closed.1", table}}},
                       {"gacha_payments", Json::array({Json{{"payment_id", "pay-1"}, {"gacha_id", "g.1"}}})},
                       {"wallets", Json::array({Json{{"category", "point"}, {"name", "free_coin"}, {"val", 100}},
                                                Json{{"category", "point"}, {"name", "paid_coin"}, {"val", 500}}})}}));
    // The account is stored and the API built before StartServer, so no request can arrive ahead
    // of either. The fixed seed makes the generator start from the same state in each test.
    gacha_ = std::make_unique<GachaApi>(*api_, *server_->Accounts(), kAccount, 7u);
    StartServer();
  }

  // Reads the saved document and not the answer, so it shows what a later request would see. A
  // wallet that does not exist gives -1, which keeps it apart from an empty one.
  std::int64_t Wallet(const std::string& name) {
    const Json doc = server_->Accounts()->Load(kAccount).document;
    for (const auto& w : doc["wallets"]) {
      if (w["name"] == name) return w["val"].get<std::int64_t>();
    }
    return -1;
  }

  std::unique_ptr<GachaApi> gacha_;
};

TEST_F(GachaApiTest, ADrawDebitsFreeThenPaidStonesAndSyncsTheWallets) {
  const api_test::SealedAnswer a = Call("gacha/draw", Json{{"gacha_id", "g.1"}, {"exec_num", 1}});
  ASSERT_EQ(a.status, 200) << a.body.dump();
  EXPECT_EQ(Wallet("free_coin"), 0);
  // The cost of 300 takes the 100 free coins first and the other 200 from the paid ones: 500 - 200
  // = 300.
  EXPECT_EQ(Wallet("paid_coin"), 300);
  ASSERT_EQ(a.body["data"]["main_prizes"].size(), 1u);
  EXPECT_EQ(a.body["data"]["actual_exec_num"], 1);
  const Json& scoped = a.body["sync"]["wallet"][0];
  EXPECT_EQ(scoped["scope"], "player@P1");
  bool paidSynced = false;
  // The rows are searched by name because a drawn wallet prize may add a row of its own, so
  // neither their number nor their order is relied on.
  for (const auto& row : scoped["data"]) paidSynced |= row["name"] == "paid_coin" && row["val"] == 300;
  EXPECT_TRUE(paidSynced) << scoped.dump();
  EXPECT_EQ(gacha_->Draws(), 1);
}

TEST_F(GachaApiTest, RefusalsChangeNothing) {
  // The rows differ in what stops the draw: a table that is not open, more trials than max_exec, a
  // gacha without a table, a count below one, and an id that is not a string.
  struct Case {
    Json request;
    int status;
    const char* reason;
  } cases[] = {{Json{{"gacha_id", "closed.1"}, {"exec_num", 1}}, 422, "OUT_OF_SCHEDULE"},
               {Json{{"gacha_id", "g.1"}, {"exec_num", 10}}, 422, "TOO_LARGE_NUM_OF_TRIALS"},
               {Json{{"gacha_id", "none"}, {"exec_num", 1}}, 404, ""},
               {Json{{"gacha_id", "g.1"}, {"exec_num", 0}}, 400, ""},
               {Json{{"gacha_id", 5}, {"exec_num", 1}}, 400, ""}};
  for (const auto& c : cases) {
    const api_test::SealedAnswer a = Call("gacha/draw", c.request);
    EXPECT_EQ(a.status, c.status) << c.request.dump();
    // The reason is compared for the 422 rows only; for the 400 and 404 rows the status is the
    // whole check.
    if (c.status == 422) {
      EXPECT_EQ(a.body["data"]["rejected_reason"], c.reason);
    }
  }
  EXPECT_EQ(Wallet("free_coin"), 100);
  EXPECT_EQ(Wallet("paid_coin"), 500);
  // Two draws pay 600 of the 600 held; the third is short.
  EXPECT_EQ(Call("gacha/draw", Json{{"gacha_id", "g.1"}, {"exec_num", 1}}).status, 200);
  EXPECT_EQ(Call("gacha/draw", Json{{"gacha_id", "g.1"}, {"exec_num", 1}}).status, 200);
  const api_test::SealedAnswer shortOf = Call("gacha/draw", Json{{"gacha_id", "g.1"}, {"exec_num", 1}});
  EXPECT_EQ(shortOf.status, 422);
  EXPECT_EQ(shortOf.body["data"]["rejected_reason"], "NOT_ENOUGH_COST");
  EXPECT_EQ(Wallet("paid_coin"), 0);
}

TEST_F(GachaApiTest, APaidDrawUsesItsPaymentOnceAndDebitsNothing) {
  const api_test::SealedAnswer a = Call("gacha/draw/payment", Json{{"payment_id", "pay-1"}});
  ASSERT_EQ(a.status, 200) << a.body.dump();
  EXPECT_EQ(Wallet("paid_coin"), 500);
  // The first call must have saved the payment as used, since the second one sends the same id and
  // is turned away. The wallets play no part: 500 paid coins are still there.
  const api_test::SealedAnswer again = Call("gacha/draw/payment", Json{{"payment_id", "pay-1"}});
  EXPECT_EQ(again.status, 422);
  EXPECT_EQ(again.body["data"]["rejected_reason"], "MISSMATCH_TO_PLATFORM");
  EXPECT_EQ(Call("gacha/draw/payment", Json{{"payment_id", "other"}}).status, 422);
}

TEST_F(GachaApiTest, RatesComeFromTheTable) {
  const api_test::SealedAnswer a =
      Call("gacha/probabilities", Json{{"gacha_id", "g.1"}, {"needs_rarity_table", true}, {"needs_alt_table", false}});
  ASSERT_EQ(a.status, 200);
  ASSERT_EQ(a.body["data"]["prizes"].size(), 2u);
  // The rate is answered as the text the table stores, so this checks the "p" field and not a
  // figure worked out from the weights.
  EXPECT_EQ(a.body["data"]["prizes"][1]["p"], "25%");
  EXPECT_EQ(a.body["data"]["rarities"][0]["rid"], "rarity.SSR");
}

TEST_F(GachaApiTest, DrawnUnitsJoinTheAccountsUnitListOncePerCard) {
  // Held: card 101 as instance 4. The table draws card 102 three times in one draw.
  Json doc = server_->Accounts()->Load(kAccount).document;
  doc["units"] = Json::array({Json{{"instance_id", 4}, {"card_id", 101}, {"r_unit_lv", 3}}});
  doc["gacha_ids"].push_back("units.1");
  // This table has neither a cost nor a max_exec, and the draw is still accepted. Its single prize
  // makes the outcome certain whatever the generator gives.
  doc["gacha_tables"]["units.1"] =
      Json{{"draw", 3}, {"prizes", Json::array({Json{{"no", 1}, {"rid", "unit.card.102"}, {"weight", 1}}})}};
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));

  const api_test::SealedAnswer a = Call("gacha/draw", Json{{"gacha_id", "units.1"}, {"exec_num", 1}});
  ASSERT_EQ(a.status, 200) << a.body.dump();
  const Json& prizes = a.body["data"]["main_prizes"];
  ASSERT_EQ(prizes.size(), 3u);
  // Duplicates are judged within the request too: the first 102 is new, and the two after it
  // already count as held although nothing was saved in between.
  EXPECT_EQ(prizes[0]["prize_unit_ant"]["is_dup"], false);
  EXPECT_EQ(prizes[1]["prize_unit_ant"]["is_dup"], true);
  EXPECT_EQ(prizes[2]["prize_unit_ant"]["is_dup"], true);

  const Json units = server_->Accounts()->Load(kAccount).document["units"];
  ASSERT_EQ(units.size(), 2u) << units.dump();
  EXPECT_EQ(units[0]["r_unit_lv"], 3);
  // The new unit gets the instance id after the held 4, and the three prizes add one row, so the
  // list grows from 1 to 2.
  EXPECT_EQ(units[1]["instance_id"], 5);
  EXPECT_EQ(units[1]["card_id"], 102);
  const Json& synced = a.body["sync"]["unit"][0];
  EXPECT_EQ(synced["scope"], "player@P1");
  ASSERT_EQ(synced["data"].size(), 1u);
  // Comparing ordered_json objects depends on key order as well as values, so the synced row must
  // have the same fields in the same order as the stored unit.
  EXPECT_EQ(synced["data"][0], units[1]);

  // A card already held is a duplicate and adds no unit; a malformed unit id adds none either.
  doc = server_->Accounts()->Load(kAccount).document;
  // Both cases go into one save: "units.1" now gives the held card 101, and "bad.1" names a unit
  // whose id is not a number.
  doc["gacha_tables"]["units.1"]["prizes"] = Json::array({Json{{"no", 1}, {"rid", "unit.card.101"}, {"weight", 1}}});
  doc["gacha_tables"]["bad.1"] = Json{{"prizes", Json::array({Json{{"no", 1}, {"rid", "unit.card.x1"}, {"weight", 1}}})}};
  doc["gacha_ids"].push_back("bad.1");
  ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  for (const char* id : {"units.1", "bad.1"}) {
    const api_test::SealedAnswer again = Call("gacha/draw", Json{{"gacha_id", id}, {"exec_num", 1}});
    ASSERT_EQ(again.status, 200) << again.body.dump();
    // The answer may lack a sync block or carry one for something else; what matters is that it
    // has no unit part when no unit was added.
    EXPECT_FALSE(again.body.contains("sync") && again.body["sync"].contains("unit")) << id;
  }
  EXPECT_EQ(server_->Accounts()->Load(kAccount).document["units"].size(), 2u);
}

TEST_F(GachaApiTest, TheHistoryListsTheAnsweredDrawsNewestFirst) {
  const api_test::SealedAnswer none = Call("gacha/history", Json{{"_z0", 0}});
  ASSERT_EQ(none.status, 200) << none.body.dump();
  EXPECT_TRUE(none.body["data"]["history"].empty());

  const api_test::SealedAnswer first = Call("gacha/draw", Json{{"gacha_id", "g.1"}, {"exec_num", 1}});
  ASSERT_EQ(first.status, 200);
  // This refused draw stands between two good ones, so the count of 2 below shows that a refusal
  // leaves no history entry.
  EXPECT_EQ(Call("gacha/draw", Json{{"gacha_id", "closed.1"}, {"exec_num", 1}}).status, 422);
  const api_test::SealedAnswer paid = Call("gacha/draw/payment", Json{{"payment_id", "pay-1"}});
  ASSERT_EQ(paid.status, 200);

  const api_test::SealedAnswer a = Call("gacha/history", Json{{"_z0", 0}});
  ASSERT_EQ(a.status, 200) << a.body.dump();
  const Json& history = a.body["data"]["history"];
  ASSERT_EQ(history.size(), 2u) << history.dump();
  // The paid draw came last and so is entry 0. Its prizes are compared with the ones already
  // answered, which shows that the record keeps the real result.
  EXPECT_EQ(history[0]["result"]["main_prizes"], paid.body["data"]["main_prizes"]);
  EXPECT_EQ(history[1]["result"]["main_prizes"], first.body["data"]["main_prizes"]);
  EXPECT_EQ(history[1]["gacha_id"], "g.1");
  EXPECT_GT(history[1]["log_at"].get<std::int64_t>(), 0);
}

// The card of "g.1": two cards of two cells; cell 2 of card 2 pays medals.
class GachaStampApiTest : public GachaApiTest {
 protected:
  void SetUp() override {
    GachaApiTest::SetUp();
    Json doc = server_->Accounts()->Load(kAccount).document;
    // Entry 0 is the free_coin wallet. The stamp test makes five draws at 300 each, 1500 in all,
    // which the original 600 stones could not pay.
    doc["wallets"][0]["val"] = 3000;
    // The outer key is the card and the inner one the cell, both as strings because JSON object
    // keys are strings. Cells 2 of card 1 and 1 of card 2 have no rewards.
    Json rewards{{"1", {{"1", Json::array({Json{{"category", "unit_exp"}, {"name", "sr_all"}, {"val", 1}}})}}},
                 {"2", {{"2", Json::array({Json{{"category", "ticket"}, {"name", "medal"}, {"val", 5}}})}}}};
    doc["gacha_tables"]["g.1"]["stamp"] =
        Json{{"id", "3"}, {"steps", 2}, {"cells", 2}, {"loop", false}, {"rewards", rewards}};
    ASSERT_TRUE(server_->Accounts()->Save(kAccount, doc));
  }
  Json Record() { return server_->Accounts()->Load(kAccount).document["gacha_stamp_records"][0]; }
};

TEST_F(GachaStampApiTest, EachDrawStampsTheNextCellPaysItAndEndsAfterTheLastCardWithoutLoop) {
  const api_test::SealedAnswer first = Call("gacha/draw", Json{{"gacha_id", "g.1"}, {"exec_num", 1}});
  ASSERT_EQ(first.status, 200) << first.body.dump();
  // The whole record is compared, so an extra field or another field order would fail here too.
  EXPECT_EQ(Record(), (Json{{"id", "3"}, {"step", 1}, {"cell_index", 1}, {"in_progress", true}}));
  ASSERT_EQ(first.body["data"]["stamp_prizes"].size(), 1u);
  EXPECT_EQ(first.body["data"]["stamp_prizes"][0]["rid"], "wallet.unit_exp.sr_all");
  EXPECT_EQ(first.body["sync"]["gacha_stamp_record"][0]["data"][0]["cell_index"], 1);
  EXPECT_EQ(Wallet("sr_all"), 1);
  bool synced = false;
  for (const auto& row : first.body["sync"]["wallet"][0]["data"]) synced |= row["name"] == "sr_all" && row["val"] == 1;
  EXPECT_TRUE(synced) << first.body.dump();

  // Card 1 fills with the second draw; the third starts card 2; the fourth fills it and ends the card.
  Call("gacha/draw", Json{{"gacha_id", "g.1"}, {"exec_num", 1}});
  EXPECT_EQ(Record()["cell_index"], 2);
  EXPECT_EQ(Record()["step"], 1);
  Call("gacha/draw", Json{{"gacha_id", "g.1"}, {"exec_num", 1}});
  EXPECT_EQ(Record()["step"], 2);
  EXPECT_EQ(Record()["cell_index"], 1);
  const api_test::SealedAnswer last = Call("gacha/draw", Json{{"gacha_id", "g.1"}, {"exec_num", 1}});
  // The four draws run through (1,1), (1,2), (2,1) and (2,2). With "loop" false the record stays
  // on its last cell and only in_progress turns false.
  EXPECT_EQ(Record(), (Json{{"id", "3"}, {"step", 2}, {"cell_index", 2}, {"in_progress", false}}));
  EXPECT_EQ(last.body["data"]["stamp_prizes"][0]["inc"], 5);
  EXPECT_EQ(Wallet("medal"), 5);
  // A finished card is stamped no more.
  const api_test::SealedAnswer after = Call("gacha/draw", Json{{"gacha_id", "g.1"}, {"exec_num", 1}});
  ASSERT_EQ(after.status, 200);
  EXPECT_TRUE(after.body["data"]["stamp_prizes"].empty());
  // The draw itself still succeeds and is charged, so the sync block exists; only its stamp part
  // is gone.
  EXPECT_FALSE(after.body["sync"].contains("gacha_stamp_record"));
}

TEST(GachaSampleStampCard, TheStandardGachaCarriesALoopingCardOfTwoByTen) {
  Json account{{"gacha_tables", {{"gacha.normal.1", {{"draw", 10}}}}}};
  GachaApi::AddSampleStampCard(account);
  // The reference is taken after the call because adding a key to an ordered_json object can move
  // its values.
  const Json& stamp = account["gacha_tables"]["gacha.normal.1"]["stamp"];
  EXPECT_EQ(stamp["id"], "1");
  EXPECT_EQ(stamp["cells"], 10);
  EXPECT_TRUE(stamp["loop"]);
  EXPECT_EQ(stamp["rewards"]["2"]["10"].size(), 2u);
  EXPECT_EQ(account["gacha_tables"]["gacha.normal.1"]["draw"], 10) << "the table keeps its other fields";
}

}  // namespace
}  // namespace devserver
