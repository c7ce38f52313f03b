/*
 * Checks the class table together with three neighbouring tables: class change costs, unit ranks
 * and awakening items. Most cases fill a table by hand and query it, so they need no asset. The
 * awakening case also loads a shop table through the master data manager, because its rows reach
 * the shop through the cache. The tables differ on a miss: most answer null, the rank table a
 * default row.
 */
#include "masterdata/unit/cJobDataTable.h"

#include <gtest/gtest.h>

#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/shop/cShopDataTable.h"
#include "masterdata/unit/ClassChangeCostTable.h"
#include "masterdata/unit/cItemUnitAwakeTable.h"
#include "masterdata/unit/cUnitRankInfoTable.h"

namespace {

// Sets just the two lookup keys; the other members keep their defaults.
cJobData Job(int id, int systemId) {
  cJobData row;
  row.id = id;
  row.system_id = systemId;
  return row;
}

TEST(JobDataTableTest, DefaultsOfANewRow) {
  const cJobData row;
  EXPECT_EQ(row.attackRange, -1);
  EXPECT_EQ(row.targetNum, 1);
  EXPECT_EQ(row.attackCount, 1);
  EXPECT_EQ(row.effect, -1);
  EXPECT_EQ(row.moveCost, 5);
  EXPECT_EQ(row.attackMotion, -1);
  EXPECT_EQ(row.attackExtraMotion, -1);
  EXPECT_EQ(row.attackClassActionMotion, 0);
  EXPECT_EQ(row.system_id, -1);
}

TEST(JobDataTableTest, LookupsAnswerTheFirstMatch) {
  cJobDataTable t;
  // Id 11 and system id 100 each occur twice, so both lookups have to choose the earlier row.
  t.table = {Job(11, 100), Job(12, 100), Job(11, 200)};
  ASSERT_NE(t.GetData(11), nullptr);
  EXPECT_EQ(t.GetData(11)->system_id, 100);
  EXPECT_EQ(t.GetData(99), nullptr);
  ASSERT_NE(t.GetDataSystemId(100), nullptr);
  EXPECT_EQ(t.GetDataSystemId(100)->id, 11);
  // Finds the third row, which the lookup by id can't reach because the first row also has id 11.
  EXPECT_EQ(t.GetDataSystemId(200)->id, 11);
  EXPECT_EQ(t.GetDataSystemId(-5), nullptr);
}

TEST(JobDataTableTest, WeaponAndPatternKindsAreTheTens) {
  struct Case {
    int value;
    int tens;
  };
  // Division truncates toward zero, so 9 gives 0 and -25 gives -2, where rounding down would give
  // -3.
  for (const Case c : {Case{25, 2}, Case{31, 3}, Case{9, 0}, Case{-25, -2}, Case{0, 0}}) {
    EXPECT_EQ(cJobDataTable::GetWeaponType(c.value), c.tens) << c.value;
    cJobData row;
    row.equipmentPattern = c.value;
    EXPECT_EQ(row.EquipPatternType(), c.tens) << c.value;
  }
}

TEST(ClassChangeCostTableTest, NeedsBothRarityAndTimes) {
  ClassChangeCostTable t;
  t.table = {{3, 1, 100, "item.gold"}, {3, 2, 300, "item.gold"}, {4, 1, 500, "item.crystal"}};
  ASSERT_NE(t.GetData(3, 2), nullptr);
  EXPECT_EQ(t.GetData(3, 2)->cost_num, 300);
  EXPECT_EQ(t.GetData(4, 1)->cost_resource, "item.crystal");
  // Rarity 4 exists and times 2 exists, but not in one row, so a match on either key alone would
  // fail here.
  EXPECT_EQ(t.GetData(4, 2), nullptr);
}

TEST(UnitRankInfoTableTest, AMissingRankIsADefaultRow) {
  cUnitRankInfoTable t;
  t.table = {{1, 10, {3}, {}}, {2, 20, {}, {1, 2}}};
  EXPECT_EQ(t.GetData(2).addMaxLevel, 20);
  EXPECT_EQ(t.GetData(2).formIndices, (std::vector<int>{1, 2}));
  // Kept as a value, since GetData returns a copy and not a pointer into the table.
  const cUnitRankInfo missing = t.GetData(7);
  EXPECT_EQ(missing.rank, 0);
  EXPECT_EQ(missing.addMaxLevel, 0);
  EXPECT_TRUE(missing.eventIndices.empty());
  EXPECT_TRUE(missing.formIndices.empty());
}

TEST(ItemUnitAwakeTableTest, LooksUpByRarityAndCategoryAndFindsItsShopRow) {
  masterdata_test::MasterDataWorld w;
  cItemUnitAwakeTable t;
  // The third row names shop 999, which is never added, to test a missing shop row once the table
  // is loaded.
  t.table = {{1, 4, -1, 501}, {2, 4, 3, 502}, {3, 5, 3, 999}};
  EXPECT_EQ(t.GetData(4, 3)->id, 2);
  // Category -1 is compared like any other value; it isn't a wildcard, as the null for rarity 5
  // below shows.
  EXPECT_EQ(t.GetData(4, -1)->id, 1);
  EXPECT_EQ(t.GetData(5, -1), nullptr);
  const cItemUnitAwake fresh;
  EXPECT_EQ(fresh.job_category, -1);
  EXPECT_EQ(fresh.shop_id, -1);

  // Without the shop table in the cache there is no shop row.
  EXPECT_EQ(t.GetData(4, 3)->GetShopData(), nullptr);

  cShopDataTable shops;
  shops.table.resize(2);
  shops.table[0].id = 501;
  shops.table[1].id = 502;
  shops.table[1].name = "Awakening crystal";
  w.source->AddTable("shop_data.asset", shops);
  // The load must finish before the next lookup. The same awakening row then finds its shop, so
  // the row keeps no earlier null.
  ASSERT_TRUE(w.Run(w.manager->LoadAsync<cShopDataTable>("shop_data.asset", nullptr)));
  ASSERT_NE(t.GetData(4, 3)->GetShopData(), nullptr);
  EXPECT_EQ(t.GetData(4, 3)->GetShopData()->name, "Awakening crystal");
  EXPECT_EQ(t.GetData(5, 3)->GetShopData(), nullptr);
}

}  // namespace
