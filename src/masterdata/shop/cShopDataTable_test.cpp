/*
 * Checks product, tab and payment rows directly, without the shop database. The fixture sets the
 * clock to noon on 10 May 2024 and installs a player fake whose maps and numbers give the player's
 * state. Many tests change that state or a field and ask the same row again, so they also show
 * that an answer follows the current values and not an earlier call. The payment test needs
 * neither clock nor player and stands outside the fixture.
 */
#include "masterdata/shop/cShopDataTable.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Debug.h"
#include "engine/testing/World.h"
#include "masterdata/shop/cPaymentDataTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;
using masterdata_test::MasterDataPlayerFake;

class ShopDataTest : public ::testing::Test {
 protected:
  ShopDataTest() : player(MasterDataPlayerFake::Install()) { masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0)); }

  static cShopData Product(int id, std::vector<cReward> rewards = {}) {
    cShopData row;
    row.id = id;
    row.shopItems = cRewardTable(std::move(rewards));
    return row;
  }

  engine::testing::World world;
  std::shared_ptr<MasterDataPlayerFake> player;
};

TEST_F(ShopDataTest, WithoutLimitTheRemainderIsTheLargestLong) {
  const cShopData row = Product(1);
  EXPECT_EQ(row.BuyRemainingNumber(), 9223372036854775807LL);
  EXPECT_EQ(row.BuyRemainingNumber(), std::numeric_limits<int64_t>::max());
  EXPECT_FALSE(row.IsOutOfStock());
}

TEST_F(ShopDataTest, BoughtUpToTheLimitIsOutOfStock) {
  cShopData row = Product(4);
  row.buylimit = 3;
  player->purchases[4] = 3;
  EXPECT_EQ(row.BuyRemainingNumber(), 0);
  EXPECT_TRUE(row.IsOutOfStock());
  // 10000 held at 100 would pay for 100, but the limit remainder of 0 wins.
  EXPECT_EQ(row.CanPurchaseNum(10000, 100), 0);
  player->purchases[4] = 5;  // counted past the limit on the server: still 0, never negative
  EXPECT_EQ(row.BuyRemainingNumber(), 0);
}

TEST_F(ShopDataTest, CanPurchaseNumByHeldAmountAndPrice) {
  const cShopData row = Product(1);
  struct Case {
    // Prices below 1 skip the division, so 0 held still gives 1; 99 held at 100 rounds down to 0.
    int64_t held, price, expected;
  } cases[] = {{250, 100, 2}, {99, 100, 0}, {100, 100, 1}, {0, 0, 1}, {0, -5, 1}, {5, 1, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(row.CanPurchaseNum(c.held, c.price), c.expected) << c.held << " held at " << c.price;
  }
}

TEST_F(ShopDataTest, PriceZeroAnswersTheSmallerOfOneAndTheLimitRemainder) {
  cShopData row = Product(2, {cReward("wallet", "stamina", 10)});
  player->staminaCap = 200;
  player->stamina = 0;
  // Room 200 for rewards of 10 would fit 20, yet the free price caps the number at 1.
  EXPECT_EQ(row.CanPurchaseNum(0, 0), 1);
  row.buylimit = 2;
  player->purchases[2] = 2;
  EXPECT_EQ(row.CanPurchaseNum(0, 0), 0);
}

TEST_F(ShopDataTest, StaminaRoomLimitsPurchases) {
  const cShopData row = Product(3, {cReward("wallet", "stamina", 50)});
  player->staminaCap = 130;
  player->stamina = 100;  // 30 below the cap
  EXPECT_EQ(row.CanPurchaseNum(10000, 10), 0);
  player->stamina = 0;  // 130 room: two of 50
  EXPECT_EQ(row.CanPurchaseNum(10000, 10), 2);
  // A stamina reward that grants 0 answers 0 and must not divide by its count.
  const cShopData empty = Product(5, {cReward("wallet", "stamina", 0)});
  EXPECT_EQ(empty.CanPurchaseNum(10000, 10), 0);
}

TEST_F(ShopDataTest, PlayerExperienceRoomLimitsPurchases) {
  const cShopData row = Product(6, {cReward("wallet", "pexp", 100)});
  player->levelCap = 10;
  player->expPerLevel = 150;
  player->level = 10;  // at the cap
  EXPECT_EQ(row.CanPurchaseNum(10000, 1), 0);
  player->level = 8;  // two levels of 150 left: 300 room
  // 300 of room for rewards of 100 gives 3, though the price would allow 10000.
  EXPECT_EQ(row.CanPurchaseNum(10000, 1), 3);
}

TEST_F(ShopDataTest, UnitAtAwakeningMaximumCannotBeBought) {
  const cShopData row = Product(7, {cReward("unit", "1001", 1)});
  EXPECT_EQ(row.CanPurchaseNum(100, 10), 10);  // not owned
  // 4 is the highest cost that can still be bought; 5 and above block the purchase.
  player->ownedAwakingCost[1001] = 4;
  EXPECT_FALSE(row.HasMaxAwakingUnitReward());
  player->ownedAwakingCost[1001] = 5;
  EXPECT_TRUE(row.HasMaxAwakingUnitReward());
  EXPECT_EQ(row.CanPurchaseNum(100, 10), 0);
  // A name that is not a number gives no unit id to look up, so the answer is false.
  const cShopData named = Product(8, {cReward("unit", "abc", 1)});
  EXPECT_FALSE(named.HasMaxAwakingUnitReward());
}

TEST_F(ShopDataTest, HotfixIdReplacesTheId) {
  cShopData row = Product(7);
  EXPECT_TRUE(row.IsMathHotfixId(7));
  row.hotfix_shop_id = 9;
  EXPECT_FALSE(row.IsMathHotfixId(7));
  EXPECT_TRUE(row.IsMathHotfixId(9));
}

TEST_F(ShopDataTest, TermIsStartInclusiveEndExclusive) {
  cShopData row = Product(1);
  EXPECT_FALSE(row.HasTerm());
  // No dates at all means no term, and a row without a term is in term at any time.
  EXPECT_TRUE(row.IsInTerm());
  row.startDate = "2024/05/10 12:00:00";
  row.endDate = "2024/05/11 12:00:00";
  EXPECT_TRUE(row.HasTerm());
  EXPECT_TRUE(row.IsInTerm());
  cShopData ended = Product(2);
  // Ends exactly at the fixture's clock time, which is already outside the period.
  ended.endDate = "2024/05/10 12:00:00";
  EXPECT_FALSE(ended.IsInTerm());
}

TEST_F(ShopDataTest, PerPlayerSalesPeriodComesFromTheShopState) {
  cShopData row = Product(11);
  row.sales_period = "p1";
  row.startDate = "2000/01/01 00:00:00";  // ignored for a per-player period
  // The fake has no period for id 11 yet, so the row has no term although startDate is set.
  EXPECT_FALSE(row.HasTerm());
  player->salesPeriods[11] = {DateTime(2024, 5, 10), DateTime(2024, 5, 10, 11, 0, 0)};
  EXPECT_TRUE(row.HasTerm());
  EXPECT_FALSE(row.IsInTerm());
  player->salesPeriods[11].second = DateTime(2024, 5, 12);
  EXPECT_TRUE(row.IsInTerm());
}

TEST_F(ShopDataTest, BadDateMakesOnlyItsRowOutOfTermWithOneLine) {
  cShopDataTable shop;
  shop.table = {Product(1), Product(2), Product(3)};
  shop.table[1].startDate = "not a date";
  engine::Debug::ClearCaptured();
  std::vector<int> inTerm;
  // Three passes meet the broken text three times, so the single error expected below shows it is
  // reported once.
  for (int pass = 0; pass < 3; ++pass) {
    for (const auto& row : shop.table) {
      if (row.IsInTerm()) inTerm.push_back(row.id);
    }
  }
  EXPECT_EQ(inTerm, (std::vector<int>{1, 3, 1, 3, 1, 3}));
  int errors = 0;
  for (const auto& e : engine::Debug::Captured()) errors += e.type == engine::LogType::Error;
  EXPECT_EQ(errors, 1);
}

TEST_F(ShopDataTest, RoomUnderPossessionCaps) {
  // Room for a is 25, so 2 of 10 fit; the reward with count 0 is left out, which is why two
  // entries remain.
  const cShopData row = Product(1, {cReward("item", "a", 10), cReward("item", "zero", 0), cReward("item", "b", 3)});
  player->caps[{"item", "a"}] = 100;
  player->held[{"item", "a"}] = 75;
  player->caps[{"item", "b"}] = 5;
  player->held[{"item", "b"}] = 9;  // over the cap
  const auto limits = row.GetPriceRewardMaxValueLimit();
  ASSERT_EQ(limits.size(), 2u);
  EXPECT_EQ(limits[0].first.Name(), "a");
  EXPECT_EQ(limits[0].second, 2);
  EXPECT_EQ(limits[1].first.Name(), "b");
  EXPECT_EQ(limits[1].second, 0);
}

TEST_F(ShopDataTest, CanPurchaseReadsThePriceCurrency) {
  cShopData row = Product(1);
  row.price = 100;
  row.price_category = "wallet";
  row.price_name = "gold";
  player->held[{"wallet", "gold"}] = 99;
  EXPECT_FALSE(row.CanPurchase());
  player->held[{"wallet", "gold"}] = 100;
  EXPECT_TRUE(row.CanPurchase());
}

TEST_F(ShopDataTest, TabViewTermFollowsTheMainCurrency) {
  cShopTab tab;
  tab.id = 3;
  tab.main_draw_wallet_category = "wallet";
  tab.main_draw_wallet_name = "event_point";
  tab.startDate = "2024/05/01 00:00:00";
  tab.endDate = "2024/05/05 00:00:00";
  tab.view_endDate = "2024/05/20 00:00:00";
  EXPECT_FALSE(tab.IsBeingHeld());  // ended, and nothing held
  player->held[{"wallet", "event_point"}] = 1;
  // The clock is past endDate but before view_endDate, so holding 1 of the main currency is
  // enough.
  EXPECT_TRUE(tab.IsViewTermData());
  EXPECT_TRUE(tab.IsBeingHeld());
  // With nothing held the display period no longer applies, so the sub story list alone keeps the
  // tab held.
  player->held.clear();
  player->subStoryTabs = {3};
  EXPECT_TRUE(tab.IsBeingHeld());
  EXPECT_FALSE(tab.IsTermData());
}

TEST(PaymentDataTable, OnlyPlatformRowsAnswerByTypeAndProduct) {
  cPaymentDataTable payments;
  payments.table = {
      {"store.sku1", "shop", "5", "", ""}, {"p.sku2.zuv", "shop", "5", "", ""}, {"g.zuv", "gacha", "x", "", ""}};
  // By sku id the device store row is found; by type and product it is skipped for p.sku2.zuv,
  // which has the .zuv ending.
  ASSERT_NE(payments.GetData("store.sku1"), nullptr);
  ASSERT_NE(payments.GetData("shop", "5"), nullptr);
  EXPECT_EQ(payments.GetData("shop", "5")->skuId, "p.sku2.zuv");
  EXPECT_EQ(payments.GetSkuId("gacha", "x"), "g.zuv");
  EXPECT_EQ(payments.GetSkuId("gacha", "y"), std::nullopt);
  EXPECT_EQ(payments.GetWholePaymentData().size(), 2u);
  // Removes p.sku2.zuv; store.sku1 still has type shop and product 5 but is no platform row, so
  // nothing answers.
  payments.table.erase(payments.table.begin() + 1);
  EXPECT_EQ(payments.GetData("shop", "5"), nullptr);
}

}  // namespace
