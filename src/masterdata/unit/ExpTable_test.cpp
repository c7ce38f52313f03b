/*
 * Checks the level search and the experience sums of ExpTable, then the rarity tables and the
 * level buff table built around the same kind of lookup. Tables are filled by hand, and expected
 * log messages are read through the test World.
 */
#include "masterdata/unit/ExpTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testing/World.h"
#include "masterdata/unit/RarityTable.h"
#include "masterdata/unit/cUnitLvBuffTable.h"

namespace {

struct LevelCase {
  std::vector<uint32_t> thresholds;
  uint32_t exp;
  int level;
};

class FindLevelByExp : public ::testing::TestWithParam<LevelCase> {};

TEST_P(FindLevelByExp, AnswersTheLevelWhoseThresholdWasMetLast) {
  ExpTable t{GetParam().thresholds};
  EXPECT_EQ(t.FindLevelByExp(GetParam().exp), GetParam().level) << "exp " << GetParam().exp;
}

// For 249 in {0, 100, 250, 500}, the search probes index 1 (100), moves low there, probes index 2
// (250) and lowers high to 1, giving level 2. In the 2999999999 case the difference from 10 would
// turn negative in 32 bits and give level 1.
INSTANTIATE_TEST_SUITE_P(Cases, FindLevelByExp,
                         ::testing::Values(LevelCase{{0, 100, 250, 500}, 0, 1}, LevelCase{{0, 100, 250, 500}, 99, 1},
                                           LevelCase{{0, 100, 250, 500}, 100, 2}, LevelCase{{0, 100, 250, 500}, 249, 2},
                                           LevelCase{{0, 100, 250, 500}, 250, 3}, LevelCase{{0, 100, 250, 500}, 499, 3},
                                           LevelCase{{0, 100, 250, 500}, 500, 4}, LevelCase{{0, 100, 250, 500}, 10000, 4},
                                           LevelCase{{0, 100, 100, 200}, 100, 2},  // the first equal probe wins
                                           LevelCase{{0}, 0, 1}, LevelCase{{0, 50}, 49, 1}, LevelCase{{0, 50}, 50, 2},
                                           // thresholds more than 2^31 apart: a wrapped 32-bit difference would go wrong
                                           LevelCase{{0, 10, 3000000000u, 4000000000u}, 2999999999u, 2},
                                           LevelCase{{0, 10, 3000000000u, 4000000000u}, 3000000001u, 3}));

TEST(ExpTable, IndexerReadsLevelZeroAsOneAndPastTheEndAsAllBits) {
  ExpTable t{{0, 100, 250}};
  EXPECT_EQ(t[0], t[1]);
  EXPECT_EQ(t[3], 250u);
  EXPECT_EQ(t[4], 4294967295u);
  EXPECT_EQ(t[-1], 4294967295u);
}

TEST(ExpTable, NextExpRate) {
  ExpTable t{{0, 100, 200, 500, 1000, 2000}};
  // Level 5 starts at 1000 and 500 is still missing to 2000, so half of the span of 1000 is done.
  EXPECT_EQ(t.GetNextExpRate(5, 1500), 50);
  EXPECT_EQ(t.GetNextExpRate(5, 2000), 1);  // next level already reached
  EXPECT_EQ(t.GetToNextExp(5), 1000);
  EXPECT_EQ(t.GetToNextExp(6), 0);
  EXPECT_TRUE(t.IsMaxLevel(6));
}

TEST(RarityTable, LooksUpByIdAndCodeAndAnswersADefaultWhenMissing) {
  engine::testing::World world;
  auto make = [](int id, std::string code, uint32_t maxLevel) {
    Rarity r;
    r.id = id;
    r.idName = std::move(code);
    r.maxLevel = maxLevel;
    return r;
  };
  RarityTable t;
  // The rows are deliberately out of id order: lookups must work through the sorted maps, not the
  // table's own order.
  t.table = {make(4, "SSR", 80), make(1, "R", 40)};
  EXPECT_EQ(t[1].maxLevel, 40u);
  EXPECT_EQ(t["SSR"].id, 4);
  EXPECT_EQ(t[CharacterType::RarityType::R].id, 1);
  Rarity missing = t[7];
  EXPECT_EQ(missing.maxLevel, 1u);
  EXPECT_EQ(missing.skillFirstRate, 100u);
  EXPECT_TRUE(world.HasLog("存在しないレアリティID 7 が指定されました"));
  EXPECT_EQ(t["XR"].id, 0);
  EXPECT_EQ(RarityTable{}[1].maxLevel, 1u);
  // Only idName decides the result, so the id of 0 does no harm, and letter case matters.
  EXPECT_EQ(make(0, "SSR", 1).ToRarity(), CharacterType::RarityType::SSR);
  EXPECT_EQ(make(0, "ssr", 1).ToRarity(), CharacterType::RarityType::Unknown);
  EXPECT_TRUE(world.HasLog(" ssr is not defined"));
}

TEST(RarityTable, TalkEventBordersBetweenTwoLevels) {
  Rarity r;
  r.talkEventBorderTable.talkEventBorders = {{10}, {15}, {20}, {25}};
  // The lower end is exclusive and the upper inclusive, so successive level-ups report a border
  // once.
  EXPECT_EQ(r.GetTalkEventUnlocked(10, 20), (std::vector<int>{15, 20}));
}

TEST(UnitRarityExperienceTable, MissingRarityRaisesAndLookupsAnswerZero) {
  UnitRarityExperienceTable t;
  UnitRarityExperienceTable::ExpTableWithRarity r3;
  r3.rarityId = 3;
  r3.table = {0, 100, 300};
  t.tables = {r3};
  EXPECT_EQ(t[3].rarityId, 3);
  EXPECT_THROW(t[4], std::invalid_argument);
  EXPECT_EQ(t.GetLevel(3, 150), 2);
  EXPECT_EQ(t.GetLevel(4, 150), 0);
  EXPECT_EQ(t.GetNextExp(3, 2, 150), 150);
  // 150 experience is already level 2, so the answer is 0 and not 100 - 150 = -50. Level 5 below
  // lies past the three thresholds and is measured against the indexer's maximum.
  EXPECT_EQ(t.GetDifferenceExp(3, 2, 150), 0);  // already at that level
  EXPECT_EQ(t.GetDifferenceExp(3, 5, 150), 4294967295LL - 150);
}

TEST(cUnitLvBuffTable, StopsAtTheFirstRowOfTheRarityAboveTheLevel) {
  cUnitLvBuffTable t;
  // For class 7 and rarity 3 at level 20, the scan takes 100, skips the rarity 4 row, and stops at
  // the row for level 30. Level 30 itself includes 102.
  t.table = {{{1}, 5, 3, 1, 90}, {{2}, 7, 3, 10, 100}, {{3}, 7, 4, 5, 101}, {{4}, 7, 3, 30, 102}, {{5}, 9, 3, 1, 103}};
  EXPECT_EQ(t.GetStartIndexByClassId(7), 1);
  EXPECT_EQ(t.GetStartIndexByClassId(8), -1);
  EXPECT_EQ(t.EnumerateActiveAbilityList(7, 3, 20), (std::vector<int>{100}));
  EXPECT_EQ(t.EnumerateActiveAbilityList(7, 3, 30), (std::vector<int>{100, 102}));
  EXPECT_TRUE(t.EnumerateActiveAbilityList(7, 3, 5).empty());
}

}  // namespace
