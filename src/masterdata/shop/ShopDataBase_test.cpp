/*
 * Checks the shop queries against small hand-built tables. The fixture pins the game clock and
 * installs a player fake; a test then fills the database through Load, or through Init from cached
 * tables, and compares the ids the queries return. Purchase counts live on the fake and not in the
 * rows, so a test can buy a step between two calls and see the list change.
 */
#include "masterdata/shop/ShopDataBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "masterdata/tables/LookupTestSupport.h"
#include "masterdata/tables/MasterDataPlayerFake.h"

namespace {

using engine::DateTime;
using masterdata_test::MasterDataPlayerFake;
using pav::database::DataBaseManager;

// With the defaults the row has no dates and a buylimit of 0, so it is in term and
// BuyRemainingNumber answers NoLimit until a test changes a field.
cShopData Product(int id, int tab = 1, TargetPlatform platform = TargetPlatform::All) {
  cShopData row;
  row.id = id;
  row.tab_category = tab;
  row.targetPlatform = platform;
  return row;
}

// The buylimit of 1 lets one entry in player->purchases sell the step out; Product puts it in tab
// 1, so the steps share a tab with plain rows.
cShopData Step(int id, const char* group, int rank, int priority = 0) {
  cShopData row = Product(id);
  row.stepup_group_id = group;
  row.stepup_rank = rank;
  row.sort_priority = priority;
  row.buylimit = 1;
  return row;
}

std::vector<int> Ids(const std::vector<const cShopData*>& rows) {
  std::vector<int> out;
  for (const auto* row : rows) out.push_back(row->id);
  return out;
}

class ShopDataBaseTest : public ::testing::Test {
 protected:
  ShopDataBaseTest() : player(MasterDataPlayerFake::Install()) {
    masterdata_test::SetGameNow(DateTime(2024, 5, 10, 12, 0, 0));
  }

  void Load(std::vector<cShopData> rows, std::vector<cShopTab> tabs = {}) {
    auto shops = std::make_shared<cShopDataTable>();
    shops->table = std::move(rows);
    auto tabTable = std::make_shared<cShopTabTable>();
    tabTable->table = std::move(tabs);
    db().SetTables(shops, tabTable);
  }
  static ShopDataBase& db() { return *ShopDataBase::Instance(); }

  // Declared before player, so it is constructed before MasterDataPlayerFake::Install runs and
  // destroyed after player is released.
  engine::testing::World world;
  std::shared_ptr<MasterDataPlayerFake> player;
};

TEST_F(ShopDataBaseTest, InitTakesBothTablesFromTheCacheAndKeepsOnlyThisBuildsProducts) {
  masterdata_test::MasterDataWorld w;
  player = MasterDataPlayerFake::Install();
  cShopDataTable shops;
  // All, ZUV and ZUV_Normal stay, while PlayStore, AppStore and ZUV_R18 are dropped, which leaves
  // 1, 3 and 5.
  shops.table = {Product(1),
                 Product(2, 1, TargetPlatform::PlayStore),
                 Product(3, 1, TargetPlatform::ZUV),
                 Product(4, 1, TargetPlatform::AppStore),
                 Product(5, 1, TargetPlatform::ZUV_Normal),
                 Product(6, 1, TargetPlatform::ZUV_R18)};
  cShopTabTable tabs;
  tabs.table.resize(1);
  tabs.table[0].id = 7;
  ASSERT_TRUE(masterdata_test::CacheTable(w, DataBaseManager::FILE_NAME_SHOP, shops));
  ASSERT_TRUE(masterdata_test::CacheTable(w, DataBaseManager::FILE_NAME_SHOP_TAB, tabs));

  db().Init();
  EXPECT_EQ(Ids(db().GetShopData()), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(db().GetData(2), nullptr);
  ASSERT_NE(db().GetData(3), nullptr);
  ASSERT_NE(db().GetShopTabData(7), nullptr);
  EXPECT_EQ(db().GetShopTabData(8), nullptr);
  // A second load filters the filtered rows and changes nothing.
  db().Init();
  EXPECT_EQ(Ids(db().GetShopData()), (std::vector<int>{1, 3, 5}));
}

TEST_F(ShopDataBaseTest, MissingTablesAreLoggedAndAnswerNothing) {
  masterdata_test::MasterDataWorld w;
  engine::Debug::ClearCaptured();
  // Nothing was cached in w, so both tables are missing and two errors are expected. The queries
  // must still answer null or an empty list.
  db().Init();
  EXPECT_EQ(masterdata_test::ErrorCount(), 2);
  EXPECT_EQ(db().GetData(1), nullptr);
  EXPECT_TRUE(db().GetTabShopData(1).empty());
  EXPECT_TRUE(db().GetTypeShopTabData(1).empty());
  EXPECT_TRUE(db().ExceptStepupShopData(db().GetShopData()).empty());
}

TEST_F(ShopDataBaseTest, OneBadDateTakesOnlyItsRowOutOfTheTab) {
  cShopData past = Product(1);
  past.endDate = "2024/05/01 00:00:00";
  cShopData broken = Product(2);
  broken.startDate = "not a date";
  cShopData open = Product(3);
  cShopData running = Product(4);
  running.startDate = "2024/05/10 12:00:00";  // start inclusive
  cShopData otherTab = Product(5, 2);
  Load({past, broken, open, running, otherTab});

  engine::Debug::ClearCaptured();
  // The plain tab query ignores the term, so the ended row 1 and the broken row 2 are still
  // listed; row 5 is left out for its tab.
  EXPECT_EQ(Ids(db().GetTabShopData(1)), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Ids(db().GetTabTermShopData(1)), (std::vector<int>{3, 4}));
  // The second call meets the broken text again; the count below stays at 1, so a bad date is
  // logged once and not on each query.
  EXPECT_EQ(Ids(db().GetTabTermShopData(1)), (std::vector<int>{3, 4}));
  EXPECT_EQ(masterdata_test::ErrorCount(), 1);
}

TEST_F(ShopDataBaseTest, TabsOfAWindowType) {
  std::vector<cShopTab> tabs(3);
  tabs[0].id = 1, tabs[0].window_type = 1;
  tabs[1].id = 2, tabs[1].window_type = 2;
  tabs[2].id = 3, tabs[2].window_type = 1;
  Load({}, tabs);
  const auto stone = db().GetTypeShopTabData(1);
  ASSERT_EQ(stone.size(), 2u);
  EXPECT_EQ(stone[0]->id, 1);
  EXPECT_EQ(stone[1]->id, 3);
}

TEST_F(ShopDataBaseTest, HotfixRowsShareTheServersProductId) {
  cShopData replaced = Product(10);
  cShopData replacement = Product(11);
  replacement.hotfix_shop_id = 10;
  cShopData other = Product(12);
  other.hotfix_shop_id = 99;
  Load({replaced, replacement, other});
  EXPECT_EQ(Ids(db().GetHotFixIdShopData(10)), (std::vector<int>{10, 11}));
  // Row 12 carries hotfix id 99, which replaces its own id, so 12 finds nothing and 99 finds it.
  EXPECT_EQ(Ids(db().GetHotFixIdShopData(12)), (std::vector<int>{}));
  EXPECT_EQ(Ids(db().GetHotFixIdShopData(99)), (std::vector<int>{12}));
}

TEST_F(ShopDataBaseTest, PriceByResourceId) {
  cShopData ticket = Product(1);
  ticket.price_category = "ticket";
  ticket.price_name = "gold";
  cShopData stone = Product(2);
  stone.price_category = "point";
  stone.price_name = "stone";
  Load({ticket, stone});
  struct Case {
    const char* rid;
    std::vector<int> ids;
  } cases[] = {
      {"item.ticket.gold", {1}}, {"item.ticket.gold.extra", {1}}, {"item.ticket", {}}, {"item.Ticket.gold", {}}, {"", {}},
      {"x.point.stone", {2}}};
  // The first part is not compared (item and x both work), a fourth part is ignored, two parts
  // match nothing and case counts.
  for (const auto& c : cases) EXPECT_EQ(Ids(db().WherePriceRid(c.rid)), c.ids) << c.rid;
}

TEST_F(ShopDataBaseTest, StepGroupOrdersByRankKeepingInputOrderOnTies) {
  Load({Step(1, "g", 3), Step(2, "g", 1), Step(3, "h", 1), Step(4, "g", 1)});
  // Ranks are 3, 1 and 1 for rows 1, 2 and 4: the two of rank 1 come first in input order, then
  // rank 3.
  EXPECT_EQ(Ids(db().WhereStepupGroupData("g", std::nullopt)), (std::vector<int>{2, 4, 1}));
  EXPECT_TRUE(db().WhereStepupGroupData("", std::nullopt).empty());
  const std::vector<const cShopData*> some = {db().GetData(1), db().GetData(3)};
  EXPECT_EQ(Ids(db().WhereStepupGroupData("g", some)), (std::vector<int>{1}));
}

TEST_F(ShopDataBaseTest, StepupReductionShowsTheStepToBuyNext) {
  cShopData plain = Product(9);
  plain.sort_priority = 5;
  Load({Step(1, "g", 1, 1), Step(2, "g", 2, 1), Step(3, "g", 3, 1), plain});
  const auto tab = [&] { return Ids(db().ExceptStepupShopData(db().GetTabShopData(1))); };

  EXPECT_EQ(tab(), (std::vector<int>{9, 1}));
  player->purchases[1] = 1;  // the list is read again after a purchase and moves on
  EXPECT_EQ(tab(), (std::vector<int>{9, 2}));
  player->purchases[2] = 1;
  player->purchases[3] = 1;  // all sold out: the last step stays, after the available rows
  EXPECT_EQ(tab(), (std::vector<int>{9, 3}));
}

TEST_F(ShopDataBaseTest, StepupReductionKeepsEveryRowOfTheCurrentRankAndSortsStably) {
  cShopData soldOutPlain = Product(20);
  soldOutPlain.buylimit = 1;
  soldOutPlain.sort_priority = 100;
  player->purchases[20] = 1;
  Load({Step(1, "g", 1, 3), Step(2, "g", 2, 7), Step(3, "g", 2, 7), Step(4, "h", 1, 2), soldOutPlain, Product(21)});
  // With step 1 bought, rank 2 becomes current for g and both of its rows are kept; row 20 goes
  // last despite priority 100 because availability is compared first.
  player->purchases[1] = 1;
  // Rank 2 of "g" twice (priority 7, input order), "h" step 1, the plain row, then sold out.
  EXPECT_EQ(Ids(db().ExceptStepupShopData(db().GetShopData())), (std::vector<int>{2, 3, 4, 21, 20}));
}

}  // namespace
