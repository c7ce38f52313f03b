/*
 * Drives the shop state with server records and a movable game clock, against master tables that
 * each test installs. The tests cover reset boundaries, shared counters, buy limits, sales
 * periods, special favours and the list of seen products. Order matters in them: tables and clock
 * are set before a counter arrives, because storing a count already reads the master row and
 * checks its reset.
 */
#include "account/states/shop/ShopState.h"

#include <gtest/gtest.h>

#include <memory>

#include "account/states/StatesTestSupport.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/shop/ShopDataBase.h"
#include "server/records/SyncData.h"
#include "server/records/player/ShopRecords.h"

namespace {

using engine::DateTime;
using states_test::SetGameNow;

// The defaults give a product with no reset and no buy limit. Tab 1 is the one the last test sets
// up as a stone page.
cShopData Row(int id, const char* trigger = "", uint32_t buylimit = 0) {
  cShopData row;
  row.id = id;
  row.LimitResetTrigger = trigger;
  row.buylimit = buylimit;
  row.tab_category = 1;
  return row;
}

// The date is turned into Unix seconds, as the records carry it, so the state's conversion back is
// tested too.
pav::api::LimitCounter Counter(std::string id, int times, DateTime countedAt) {
  return {std::move(id), times, ClientTime::ToUnixTimestamp(countedAt)};
}

class ShopStateTest : public ::testing::Test {
 protected:
  // The save files need the local settings' key tables.
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
  }
  // Fills the same ShopDataBase instance that the shop state reads. It has to run before a counter
  // is applied, since the states for an unknown id are built from these rows.
  void SetTables(std::vector<cShopData> rows, std::vector<cShopTab> tabs = {}) {
    auto shops = std::make_shared<cShopDataTable>();
    shops->table = std::move(rows);
    auto tabTable = std::make_shared<cShopTabTable>();
    tabTable->table = std::move(tabs);
    ShopDataBase::Instance()->SetTables(shops, tabTable);
  }
  engine::testing::World world;
  ShopState state;
};

// One purchase and its boundary: at resetAt the count still stands, and one second later it reads
// 0.
struct ResetCase {
  const char* trigger;
  int dayOfWeek;
  int dayOfMonth;
  DateTime bought;
  DateTime resetAt;
};

// The two daily cases show that 05:00 sharp belongs to the new day: a purchase at 04:59 expires
// that same morning, one at 05:00 not until the next.
TEST_F(ShopStateTest, CountReadsZeroFromTheFirstMomentAfterItsBoundary) {
  const ResetCase cases[] = {
      {"daily", 0, 1, DateTime(2024, 3, 10, 4, 59, 0), DateTime(2024, 3, 10, 5, 0, 0)},
      {"daily", 0, 1, DateTime(2024, 3, 10, 5, 0, 0), DateTime(2024, 3, 11, 5, 0, 0)},
      // Wednesday 13 March; the Monday after is the 18th.
      {"weekly", 1, 1, DateTime(2024, 3, 13, 12, 0, 0), DateTime(2024, 3, 18, 5, 0, 0)},
      {"monthly", 0, 15, DateTime(2024, 5, 20, 12, 0, 0), DateTime(2024, 6, 15, 5, 0, 0)},
      // A reset day the month lacks falls on its last day instead of failing.
      {"monthly", 0, 31, DateTime(2024, 3, 31, 6, 0, 0), DateTime(2024, 4, 30, 5, 0, 0)},
      {"monthly", 0, 30, DateTime(2023, 1, 30, 6, 0, 0), DateTime(2023, 2, 28, 5, 0, 0)},
  };
  for (const auto& c : cases) {
    cShopData row = Row(7, c.trigger, 3);
    row.DayOfWeekForReset = c.dayOfWeek;
    row.DayOfMonthForReset = c.dayOfMonth;
    SetTables({row});
    // A new state for each case, since the fixture's own would carry product 7 over from the case
    // before.
    ShopState s;
    // The clock stands at the purchase when the counter arrives; a later time could zero the count
    // while it is being stored.
    SetGameNow(c.bought);
    s.UpdateByLimitCounters({Counter("shop.7", 2, c.bought)});
    SetGameNow(c.resetAt);
    EXPECT_EQ(s.GetPurchasedCount(7), 2) << c.trigger << " " << c.dayOfMonth;
    SetGameNow(c.resetAt.AddSeconds(1));
    EXPECT_EQ(s.GetPurchasedCount(7), 0) << c.trigger << " " << c.dayOfMonth;
    // A reset clears the count and leaves the purchase date as it was.
    EXPECT_EQ(s.GetItemState(7)->LastPurchasedAt, c.bought);
  }
}

// Product 1 passes its fixed date and reads 0. The unreadable date and the unknown trigger give no
// boundary, so products 2 and 3 keep their count of 1 even ten months later.
TEST_F(ShopStateTest, FixedDateAndUnknownTriggers) {
  cShopData fixed = Row(1, "datetime", 1);
  fixed.DateTimeForReset = "2024/04/01 05:00:00";
  cShopData broken = Row(2, "datetime", 1);
  broken.DateTimeForReset = "not a date";
  SetTables({fixed, broken, Row(3, "hourly", 1)});
  SetGameNow(DateTime(2024, 3, 1));
  state.UpdateByLimitCounters({Counter("shop.1", 1, DateTime(2024, 3, 1)), Counter("shop.2", 1, DateTime(2024, 3, 1)),
                               Counter("shop.3", 1, DateTime(2024, 3, 1))});
  SetGameNow(DateTime(2025, 1, 1));
  EXPECT_EQ(state.GetPurchasedCount(1), 0);
  EXPECT_EQ(state.GetPurchasedCount(2), 1);
  EXPECT_EQ(state.GetPurchasedCount(3), 1);
}

// A counter for 99 reaches rows 10 and 11 through their hotfix id, and row 12 gets no state.
TEST_F(ShopStateTest, RowsSharingAHotfixIdShareTheCounter) {
  cShopData a = Row(10, "", 5), b = Row(11, "", 5);
  a.hotfix_shop_id = b.hotfix_shop_id = 99;
  SetTables({a, b, Row(12)});
  SetGameNow(DateTime(2024, 3, 1));
  state.UpdateByLimitCounters({Counter("shop.99", 2, DateTime(2024, 3, 1))});
  ASSERT_EQ(state.ItemStates().size(), 2u);
  EXPECT_EQ(state.GetPurchasedCount(10), 2);
  EXPECT_EQ(state.GetPurchasedCount(11), 2);
  // The second counter finds the two states and updates them in place, so their number stays at
  // two.
  state.UpdateByLimitCounters({Counter("shop.99", 4, DateTime(2024, 3, 1))});
  EXPECT_EQ(state.ItemStates().size(), 2u);
  EXPECT_EQ(state.GetPurchasedCount(10), 4);
  EXPECT_EQ(state.GetPurchasedCount(11), 4);
}

// With a limit of 3, three purchases close the product and two leave it open. A limit of 0 stays
// open even at 100.
TEST_F(ShopStateTest, BuyLimit) {
  SetTables({Row(1, "", 3), Row(2, "", 0)});
  state.SetPurchasedCount(1, 3, DateTime(2024, 3, 1));
  state.SetPurchasedCount(2, 100, DateTime(2024, 3, 1));
  EXPECT_FALSE(state.GetItemState(1)->IsPruchaseCount());
  EXPECT_TRUE(state.GetItemState(2)->IsPruchaseCount());
  state.SetPurchasedCount(1, 2, DateTime(2024, 3, 1));
  EXPECT_TRUE(state.GetItemState(1)->IsPruchaseCount());
}

TEST_F(ShopStateTest, NonDecimalIdsAreLoggedAndSkippedTheRestApplies) {
  SetTables({Row(1, "", 3), Row(2, "", 3)});
  state.UpdateByLimitCounters({Counter("shop.1", 1, DateTime(2024, 3, 1))});
  // The unreadable id stands first, so product 2 receiving its count shows that the loop went on.
  state.UpdateByLimitCounters({Counter("shop.x1", 5, DateTime(2024, 3, 1)), Counter("shop.2", 2, DateTime(2024, 3, 1))});
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "shop.x1"));
  EXPECT_EQ(state.GetPurchasedCount(1), 1);
  EXPECT_EQ(state.GetPurchasedCount(2), 2);
  // The text starts with a digit but is not a whole number, so it must not pass as product 3.
  state.UpdateByPeriods({{"sales.3a", pav::api::Period{1, 2}, 0}});
  EXPECT_EQ(state.GetItemState(3), nullptr);
}

// Product 1 has an open start, 2 is running, 3 has ended and 4 runs on with a far end. The fifth
// entry has another head and must leave no state behind.
TEST_F(ShopStateTest, PeriodsAndClosestEnd) {
  SetTables({Row(1, "", 1), Row(2, "", 1), Row(3, "", 1), Row(4, "", 1)});
  const DateTime now(2024, 3, 10, 12, 0, 0);
  SetGameNow(now);
  auto unix = [](DateTime t) { return ClientTime::ToUnixTimestamp(t); };
  state.UpdateByPeriods({
      {"sales.1", pav::api::Period{0, unix(now.AddDays(3))}, 0},
      {"sales.2", pav::api::Period{unix(now.AddDays(-1)), unix(now.AddDays(1))}, 0},
      {"sales.3", pav::api::Period{unix(now.AddDays(-3)), unix(now.AddDays(-1))}, 0},  // ended
      {"sales.4", pav::api::Period{unix(now.AddDays(-3)), 253402300799}, 0},           // no end
      {"other.5", pav::api::Period{unix(now), unix(now)}, 0},
  });
  EXPECT_FALSE(state.GetStartAt(1).has_value());
  EXPECT_TRUE(state.IsInPeriod(2, false));
  // A held state outweighs the default: product 3 has ended and gives false although true is
  // passed. Product 5 has no state, so the next line but one gets the default back.
  EXPECT_FALSE(state.IsInPeriod(3, true));
  EXPECT_TRUE(state.IsInPeriod(5, true));
  EXPECT_EQ(state.GetLimitedItemList(), (std::vector<int>{1, 2, 4}));
  ASSERT_NE(state.FindTimeLimitedItemOfClosestEnd(), nullptr);
  EXPECT_EQ(state.FindTimeLimitedItemOfClosestEnd()->ItemId, 2);
  // One purchase uses up product 2's limit of 1. Product 1, ending in three days, is then the
  // closest still open.
  state.SetPurchasedCount(2, 1, now);
  EXPECT_EQ(state.FindTimeLimitedItemOfClosestEnd()->ItemId, 1);
}

// Both favours are in their period, but favour 1 is not acceptable, so favour 2 alone makes the
// first check true. Once its counter arrives nothing is left to receive.
TEST_F(ShopStateTest, SpecialFavours) {
  SetGameNow(DateTime(2024, 3, 10, 12, 0, 0));
  const int64_t from = ClientTime::ToUnixTimestamp(DateTime(2024, 3, 1));
  const int64_t to = ClientTime::ToUnixTimestamp(DateTime(2024, 4, 1));
  state.UpdateBySpecialFavors({{1, from, to, false}, {2, from, to, true}});
  EXPECT_TRUE(state.CanReceiveSpecialFavor());
  state.UpdateByLimitCounters({Counter("shop_sp_favor.2", 1, DateTime(2024, 3, 10))});
  EXPECT_TRUE(state.GetSpecialFavorState(2)->IsReceived);
  EXPECT_FALSE(state.CanReceiveSpecialFavor());
  // A counter for a favour with no period yet creates its state, so the received mark is there if
  // the period comes later.
  state.UpdateByLimitCounters({Counter("shop_sp_favor.3", 1, DateTime(2024, 3, 10))});
  ASSERT_NE(state.GetSpecialFavorState(3), nullptr);
  EXPECT_TRUE(state.GetSpecialFavorState(3)->IsReceived);
  EXPECT_EQ(state.SpecialFavorStates().size(), 3u);
}

// The first save gets exactly the seen ids, and the default text coming back shows that nothing
// was written. The second adds 3, and the repeated 2 is stored once.
TEST_F(ShopStateTest, SeenListSavesOnlyChangesAndMergesWithoutRepeats) {
  SetTables({Row(1), Row(2), Row(3)});
  const auto& db = ShopDataBase::Instance();
  state.SetShopViewLogIds({1, 2});
  state.SaveShopViewLog(std::vector<const cShopData*>{db->GetData(1), db->GetData(2)});
  EXPECT_EQ(cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ShopViewLog, std::string("unwritten")), "unwritten");
  state.SaveShopViewLog(std::vector<const cShopData*>{db->GetData(2), db->GetData(3)});
  EXPECT_EQ(state.ShopViewLogIds(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ShopViewLog, std::string()), "1,2,3");
  // A second state has no list loaded yet, so its ids must come from the save.
  ShopState reloaded;
  EXPECT_EQ(reloaded.ShopViewLogIds(), (std::vector<int>{1, 2, 3}));
}

// One unreadable entry discards the entire list; 1 and 3 are not kept.
TEST_F(ShopStateTest, DamagedSeenListIsLoggedAndReadsEmpty) {
  ASSERT_TRUE(cSaveUtl::Save(std::string("1,x,3"), cSaveUtl::SaveKind::ShopViewLog));
  EXPECT_TRUE(state.ShopViewLogIds().empty());
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "shop view log"));
}

// The fresh row started 6 days ago, inside the seven-day window, and the old one 8 days ago,
// outside it. The third started yesterday but lies on a tab of another window type, so it does not
// count either.
TEST_F(ShopStateTest, UnseenNewRowsOnStonePageTabs) {
  const DateTime now(2024, 3, 10, 12, 0, 0);
  SetGameNow(now);
  cShopData fresh = Row(1), old = Row(2), otherTab = Row(3);
  fresh.startDate = "2024/03/04 12:00:00";
  old.startDate = "2024/03/02 12:00:00";
  otherTab.startDate = "2024/03/09 12:00:00";
  otherTab.tab_category = 2;
  cShopTab stone, exchange;
  stone.id = 1;
  stone.window_type = 1;
  exchange.id = 2;
  exchange.window_type = 2;
  SetTables({fresh, old, otherTab}, {stone, exchange});
  const auto& db = ShopDataBase::Instance();
  ASSERT_TRUE(db->GetData(1)->HasStartAt());
  // An empty list is set explicitly, so nothing is loaded from the save and every row starts as
  // unseen.
  state.SetShopViewLogIds({});
  EXPECT_FALSE(state.ExistsNotViewLog(std::vector<const cShopData*>{db->GetData(2), db->GetData(3)}));
  EXPECT_TRUE(state.ExistsNotViewLog(std::vector<const cShopData*>{db->GetData(1)}));
  // Saving the row puts its id on the seen list, so the same query turns false while clock and
  // tables stay as they were.
  state.SaveShopViewLog(std::vector<const cShopData*>{db->GetData(1)});
  EXPECT_FALSE(state.ExistsNotViewLog(std::vector<const cShopData*>{db->GetData(1)}));
}

}  // namespace
