/*
 * Checks the order RidComparer gives to wallet, item and card ids, first pair by pair and then
 * through std::sort. The fixture loads its world before each test, since some pairs are decided by
 * sort priority and not by their text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "account/possessions/icons/PossessionIconsTestSupport.h"
#include "account/possessions/icons/RidComparer.h"

namespace {

class RidComparerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.Load()); }
  cWalletManager& Wm() { return *world.wallet; }

  possession_icons_test::PossessionIconsWorld world;
};

TEST_F(RidComparerTest, RidComparerOrdersWalletsItemsAndBareIds) {
  const RidComparer& cmp = RidComparer::Instance();
  // Plain text order would put unit.card.10 before unit.card.9, so the first pair pins numeric
  // order after the last dot.
  const std::vector<std::pair<std::string, std::string>> before = {
      {"unit.card.9", "unit.card.10"},
      {"unit.card.10", "unit.card.11"},
      {"wallet.point.stone", "wallet.point.gold"},  // sort priority 0 before 5
      {"wallet.point.gold", "item.a"},
      {"item.a", "unit.card.1"},        // a template before none
      {"item.sskill_rcp.4", "item.a"},  // sort priority 0 before 2
      {"bom.card.5", "unit.card.1"},    // last dots apart: text order
  };
  // Both directions are checked, because std::sort needs an order in which two ids are never each
  // smaller than the other.
  for (const auto& [x, y] : before) {
    EXPECT_LT(cmp.Compare(x, y), 0) << x << " < " << y;
    EXPECT_GT(cmp.Compare(y, x), 0) << y << " > " << x;
  }
  EXPECT_EQ(cmp.Compare("unit.card.9", "unit.card.9"), 0);
  std::vector<std::string> ids = {"unit.card.10", "unit.card.9", "wallet.point.gold"};
  std::sort(ids.begin(), ids.end(), cmp);
  EXPECT_EQ(ids, (std::vector<std::string>{"wallet.point.gold", "unit.card.9", "unit.card.10"}));
}

}  // namespace
