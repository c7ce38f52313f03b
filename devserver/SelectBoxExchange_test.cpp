/*
 * Trades select boxes for their choices over the sales/exchange/item endpoint and checks both the
 * reply's sync block and the account as stored afterwards. Every test starts from the seeded
 * sample account, so the expected counts and instance ids depend on that sample. The helpers read
 * a document handed to them, which lets a test compare the states before and after an exchange.
 */
#include "devserver/PaymentApi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/ApiTestSupport.h"
#include "devserver/DevServer.h"
#include "devserver/TitleRoad.h"

namespace devserver {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSelectBoxToken = "tok-select-box";
constexpr const char* kSelectBoxPassword = "pw-select-box";

// The seeded sample account holds two select boxes whose choices are a unit, a support unit and an item.
class SelectBoxExchangeTest : public api_test::SealedApiTest {
 protected:
  SelectBoxExchangeTest() : SealedApiTest("select_box_exchange", kSelectBoxToken, kSelectBoxPassword) {}
  void SetUp() override {
    MakeServer();
    std::string error;
    ASSERT_TRUE(TitleRoad::SeedSampleAccount(*server_->Accounts(), &error)) << error;
    // The sample account is seeded first and the payment routes are added before the server starts
    // taking calls.
    payments = std::make_unique<PaymentApi>(*api_, *server_->Accounts(), TitleRoad::SampleAccountId, "unused-key");
    StartServer();
  }
  // Loads the account anew at each call, so a test sees what was saved and not what a reply
  // claimed.
  Json Stored() { return server_->Accounts()->Load(TitleRoad::SampleAccountId).document; }
  api_test::SealedAnswer Exchange(int shopId) {
    return Call("sales/exchange/item", Json{{"shop_id", shopId}, {"quantity", 1}});
  }
  static std::int64_t Boxes(const Json& doc) {
    for (const Json& w : doc["wallets"])
      if (w["category"] == "selectbox" && w["name"] == "box_sample") return w["val"].get<std::int64_t>();
    // A missing wallet gives -1, which keeps it apart from a wallet that is there with 0 boxes.
    return -1;
  }
  // Counts rows and not a quantity: each held card is a row of its own in the list, so a doubled
  // grant would show as 2.
  static int CardsHeld(const Json& doc, const char* list, int cardId) {
    int held = 0;
    for (const Json& row : doc[list]) held += row["card_id"] == cardId ? 1 : 0;
    return held;
  }
  static std::int64_t ItemsHeld(const Json& doc, const std::string& id) {
    for (const Json& item : doc["items"])
      if (item["id"] == id) return item["val"].get<std::int64_t>();
    return -1;
  }

  std::unique_ptr<PaymentApi> payments;
};

TEST_F(SelectBoxExchangeTest, OneBoxGrantsTheChosenUnitThenSupportUnitThenNoMore) {
  ASSERT_EQ(Boxes(Stored()), 2);
  ASSERT_EQ(CardsHeld(Stored(), "units", 1004), 0);
  // The total is compared as well as the card's own count, so an extra unit of some other card
  // would be noticed.
  const std::size_t unitsBefore = Stored()["units"].size();

  const auto unit = Exchange(9101);
  ASSERT_EQ(unit.status, 200) << unit.body.dump();
  Json stored = Stored();
  EXPECT_EQ(Boxes(stored), 1);
  EXPECT_EQ(CardsHeld(stored, "units", 1004), 1);
  EXPECT_EQ(stored["units"].size(), unitsBefore + 1);
  const Json& unitSync = unit.body["sync"];
  EXPECT_EQ(unitSync["unit"][0]["scope"], "player@P-SAMPLE-1");
  EXPECT_EQ(unitSync["unit"][0]["data"][0]["card_id"], 1004);
  EXPECT_EQ(unitSync["unit"][0]["data"][0]["instance_id"], 4);
  // The wallet's sync row carries what is left, 2 - 1 = 1, not the change.
  EXPECT_EQ(unitSync["wallet"][0]["data"][0]["val"], 1);
  // The sync block names only the kinds that changed; a unit choice must not send support units.
  EXPECT_FALSE(unitSync.contains("bom"));

  const auto bom = Exchange(9102);
  ASSERT_EQ(bom.status, 200) << bom.body.dump();
  stored = Stored();
  EXPECT_EQ(Boxes(stored), 0);
  EXPECT_EQ(CardsHeld(stored, "boms", 20001), 1);
  // Card 20002 is held too, so the checks below make sure that the sync names the granted 20001.
  EXPECT_EQ(CardsHeld(stored, "boms", 20002), 1);
  EXPECT_EQ(bom.body["sync"]["bom"][0]["data"][0]["card_id"], 20001);
  EXPECT_EQ(bom.body["sync"]["bom"][0]["data"][0]["instance_id"], 2);
  EXPECT_EQ(bom.body["sync"]["bom"][0]["data"][0]["passive_lv"], 1);
  EXPECT_FALSE(bom.body["sync"].contains("unit"));

  // No box left: refused, and nothing is granted.
  const auto refused = Exchange(9103);
  EXPECT_EQ(refused.status, 422);
  EXPECT_EQ(refused.body["data"]["rejected_reason"], "NOT_ENOUGH_CURRENCY");
  // Compares a fresh load with the copy taken after the second exchange, the last one that went
  // through.
  EXPECT_EQ(ItemsHeld(Stored(), "item.mat.sample"), ItemsHeld(stored, "item.mat.sample"));
}

TEST_F(SelectBoxExchangeTest, TheItemChoiceAddsToTheHeldItemAndAHeldCardIsNotDoubled) {
  // The held amount is read first, so the test does not depend on how much the sample starts with.
  const std::int64_t materials = ItemsHeld(Stored(), "item.mat.sample");
  const auto item = Exchange(9103);
  ASSERT_EQ(item.status, 200) << item.body.dump();
  EXPECT_EQ(ItemsHeld(Stored(), "item.mat.sample"), materials + 1);
  EXPECT_EQ(item.body["sync"]["item"][0]["data"][0]["id"], "item.mat.sample");
  EXPECT_EQ(item.body["sync"]["item"][0]["data"][0]["val"], materials + 1);

  // Two more boxes: the unit twice gives one unit of the card (as a draw does), the box is spent either way.
  Json doc = Stored();
  // Sets the count outright instead of adding to it, so exactly two exchanges are possible from
  // here.
  for (Json& w : doc["wallets"])
    if (w["name"] == "box_sample") w["val"] = 2;
  ASSERT_TRUE(server_->Accounts()->Save(TitleRoad::SampleAccountId, doc));
  ASSERT_EQ(Exchange(9101).status, 200);
  const auto again = Exchange(9101);
  ASSERT_EQ(again.status, 200);
  // The second exchange succeeds but adds no unit, so there is none to sync.
  EXPECT_FALSE(again.body["sync"].contains("unit"));
  EXPECT_EQ(Boxes(Stored()), 0);
  EXPECT_EQ(CardsHeld(Stored(), "units", 1004), 1);
}

}  // namespace
}  // namespace devserver
