/*
 * Checks the display names and the lists of held amounts through a wallet manager that runs on
 * small in-memory tables. Each test gets a fresh world, loaded in SetUp; the amounts test then
 * syncs records through the manager, while the names test needs nothing held and reads tables
 * alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "account/possessions/icons/PossessionIconsTestSupport.h"

namespace {

using possessions_test::ItemRecord;
using possessions_test::WalletRecord;

class WalletNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.Load()); }
  cWalletManager& Wm() { return *world.wallet; }

  possession_icons_test::PossessionIconsWorld world;
};

TEST_F(WalletNamesTest, HeldAmountsAndCapsStayWide) {
  // Five billion does not fit in 32 bits, so narrowing the amount anywhere between sync and
  // dictionary would break the equality below. It also exceeds the cap of 999999, which keeps gold
  // out of the at-cap list.
  const int64_t big = 5'000'000'000;
  Wm().UpdateWalletData({WalletRecord("wallet.point.gold", big), WalletRecord("wallet.point.stone", 300)});
  Wm().UpdateItemData({ItemRecord("item.a", 10)});
  const auto amounts = Wm().GetWalletNumDictionary();
  ASSERT_TRUE(amounts.count("wallet.point.gold"));
  EXPECT_EQ(amounts.at("wallet.point.gold")[0], big);
  EXPECT_EQ(amounts.at("wallet.point.gold")[1], 999999);
  EXPECT_EQ(amounts.at("item.a")[0], 10);
  const auto atCap = Wm().GetMaxNumRidList();
  EXPECT_NE(std::find(atCap.begin(), atCap.end(), "wallet.point.stone"), atCap.end());
  EXPECT_NE(std::find(atCap.begin(), atCap.end(), "item.a"), atCap.end());
  EXPECT_EQ(std::find(atCap.begin(), atCap.end(), "wallet.point.gold"), atCap.end());
}

TEST_F(WalletNamesTest, DisplayNamesByCategory) {
  EXPECT_EQ(Wm().GetWalletName("point", "gold"), "gold shown");
  EXPECT_EQ(Wm().GetWalletName("point", "silver"), "");
  EXPECT_EQ(Wm().GetWalletName("item", "item.a"), "item.a shown");
  EXPECT_EQ(Wm().GetWalletName("item", "item.none"), std::nullopt);
  EXPECT_EQ(Wm().GetWalletName("shop", "pack"), std::nullopt);
  EXPECT_EQ(Wm().GetWalletName("unit", "601"), "【】card601");
  EXPECT_EQ(Wm().GetWalletName("unit", "999"), std::nullopt);
  // Here 7 is a valid number, so the nullopt comes from the ability lookup and not from the number
  // check.
  EXPECT_EQ(Wm().GetWalletName("attachable", "7"), std::nullopt);
  EXPECT_EQ(Wm().GetWalletName("equip", "12"), "Blade");
}

}  // namespace
