/*
 * Checks level caps and rarity values against the small tables that UnitTablesWorld loads before
 * each test.
 */
#include "account/units/UnitCommonDataManager.h"

#include <gtest/gtest.h>

#include "account/units/UnitTablesTestSupport.h"

namespace {

class UnitCommonDataManagerTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on a factory that was not initialised.
  void SetUp() override { ASSERT_TRUE(tables.Load()); }
  UnitCommonDataManager& M() { return *UnitCommonDataManager::Instance(); }
  account_test::UnitTablesWorld tables;
};

TEST_F(UnitCommonDataManagerTest, MaxLevelAddsTheRankBonus) {
  struct Case {
    int rarity;
    int rank;
    int maxLevel;
  };
  // Rank 1 has the only rank row, so 1/1 gives 50 + 10 = 60 while ranks 0 and 2 leave the 50 as it
  // is.
  for (const Case& c : {Case{1, 0, 50}, Case{1, 1, 60}, Case{1, 2, 50}, Case{3, 1, 70}, Case{4, 0, 70}}) {
    EXPECT_EQ(M().GetMaxLevel(c.rarity, c.rank), c.maxLevel) << c.rarity << "/" << c.rank;
  }
}

TEST_F(UnitCommonDataManagerTest, RarityValuesAndOpenedEvents) {
  EXPECT_EQ(M().GetExp(3), 30u);
  EXPECT_EQ(M().GetSkillFirstRate(3), 80u);
  EXPECT_EQ(M().GetCommonBaseData(2).idName, "HR");
  EXPECT_EQ(M().GetOpenInteractIndices(1), (std::vector<int>{3, 4}));
  EXPECT_TRUE(M().GetOpenInteractIndices(7).empty());
}

TEST_F(UnitCommonDataManagerTest, AnUnknownRarityGivesTheDefaultRow) {
  const Rarity unknown = M().GetCommonBaseData(42);
  EXPECT_EQ(unknown.id, 0);
  EXPECT_EQ(M().GetExp(42), 0u);
  // The rank's 10 levels are added even when the rarity has no row.
  EXPECT_EQ(M().GetMaxLevel(42, 1), static_cast<int>(unknown.maxLevel) + 10);
}

}  // namespace
