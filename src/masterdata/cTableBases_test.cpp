/*
 * Exercises three lookups on small hand-built tables: first match by id, the level ranges of bom
 * buffs, and first match in the sort configuration. Rows go straight into the public table vector,
 * so nothing is loaded, and misses are checked along with hits.
 */
#include <gtest/gtest.h>

#include "masterdata/battle/cBomLevelBuffDataTable.h"
#include "masterdata/cDataTableBase.h"
#include "masterdata/sort/cSortConfigTable.h"

namespace {

struct Row : cArtifactDataBase {
  int value = 0;
};

cBomBuffBaseData Buff(int id, int min, int max, int ability) { return {id, min, max, ability}; }

TEST(IdTable, FirstRowOfAnIdWins) {
  cDataTableBase<Row> t;
  t.table = {Row{{1}, 10}, Row{{2}, 20}, Row{{1}, 30}};
  ASSERT_NE(t.Get(1), nullptr);
  EXPECT_EQ(t.Get(1)->value, 10);
  EXPECT_EQ(t.Get(3), nullptr);
  EXPECT_EQ(cDataTableBase<Row>{}.Get(1), nullptr);
}

TEST(BomBuff, IsActive) {
  using T = cBomLevelBuffDataTable;
  // Both bounds are inclusive and a maximum of 0 means no upper limit, so 5 to 0 holds at 100000
  // while 5 to 10 stops after 10.
  EXPECT_TRUE(T::IsActive(Buff(1, 5, 0, 9), 5));
  EXPECT_TRUE(T::IsActive(Buff(1, 5, 0, 9), 100000));
  EXPECT_FALSE(T::IsActive(Buff(1, 5, 0, 9), 4));
  EXPECT_TRUE(T::IsActive(Buff(1, 5, 10, 9), 10));
  EXPECT_FALSE(T::IsActive(Buff(1, 5, 10, 9), 11));
  EXPECT_FALSE(T::IsActive(Buff(1, 0, 0, 0), 5));
}

TEST(BomBuff, ScansFindNextAndLastActive) {
  cBomLevelBuffDataTable t;
  t.table = {Buff(1, 1, 0, 100), Buff(2, 5, 0, 200), Buff(3, 10, 0, 300)};
  ASSERT_NE(t.GetNextLevelData(5), nullptr);
  EXPECT_EQ(t.GetNextLevelData(5)->active_min, 10);
  EXPECT_EQ(t.GetNextLevelData(10), nullptr);
  // At level 7 the rows starting at 1 and 5 are both active; the later one wins, giving index 1
  // and ability 200.
  EXPECT_EQ(t.GetActiveTableIndex(7), 1);
  EXPECT_EQ(t.GetLastActiveAbilityId(7), 200);
  EXPECT_EQ(t.EnumerateActiveAbilityIds(7), (std::vector<int>{100, 200}));
  EXPECT_EQ(t.GetActiveTableIndex(0), -1);
  EXPECT_EQ(t.GetLastActiveAbilityId(0), 0);
}

TEST(BomBuff, EmptyTableFindsNothing) {
  cBomLevelBuffDataTable t;
  EXPECT_EQ(t.GetNextLevelData(1), nullptr);
  EXPECT_EQ(t.GetActiveTableIndex(1), -1);
  EXPECT_TRUE(t.EnumerateActiveAbilityIds(1).empty());
  EXPECT_EQ(t.GetLastActiveAbilityId(1), 0);
}

TEST(SortConfig, FirstRowOfAnIdWins) {
  cSortConfigTable t;
  t.table = {{1, {{eSortConfigType::Hp, true}}}, {1, {}}};
  ASSERT_NE(t.GetData(1), nullptr);
  // Only the first row has an entry, so a size of 1 shows which duplicate was returned.
  EXPECT_EQ(t.GetData(1)->data.size(), 1u);
  EXPECT_EQ(t.GetData(2), nullptr);
}

}  // namespace
