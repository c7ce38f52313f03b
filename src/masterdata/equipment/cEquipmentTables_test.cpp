/*
 * Covers the equipment tables and the small equipment record built from player data. Most tests
 * fill rows by hand, while the rank pattern test parses JSON through a scriptable asset so that
 * null slots pass through the real reader. Misses, default values and the edges of the experience
 * thresholds are checked beside the ordinary lookups.
 */
#include <gtest/gtest.h>

#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "masterdata/equipment/EquipmentBasisData.h"
#include "masterdata/equipment/cEquipmentCommonTable.h"
#include "masterdata/equipment/cEquipmentCostExpTable.h"
#include "masterdata/equipment/cEquipmentRankPatternTable.h"
#include "masterdata/equipment/cEquipmentTable.h"

namespace {

cEquipmentCostExpTable Costs() {
  cEquipmentCostExpTable t;
  // Rarity 2 starts at level 1 because its first threshold is 0, rarity 3 needs 10 experience to
  // leave level 0, and rarity 4 has a row but no thresholds.
  t.table = {{2, {0, 100, 300}}, {3, {10, 50}}, {4, {}}};
  return t;
}

TEST(EquipmentCostExpTableTest, LevelIsTheNumberOfThresholdsMet) {
  const auto t = Costs();
  struct Case {
    int rarity;
    int64_t exp;
    int level;
  };
  // A total equal to a threshold already counts as met: 99 gives level 1 and 100 gives level 2.
  // Past the last threshold the level stays at 3.
  for (const Case c : {Case{2, 0, 1}, Case{2, 99, 1}, Case{2, 100, 2}, Case{2, 300, 3}, Case{2, 5000, 3}, Case{3, 5, 0},
                       Case{3, 10, 1}, Case{4, 1000, 0}, Case{9, 1000, 0}, Case{2, -1, 0}}) {
    EXPECT_EQ(t.GetLevel(c.rarity, c.exp), c.level) << c.rarity << " " << c.exp;
  }
}

TEST(EquipmentCostExpTableTest, DifferencesAndNextExperience) {
  const auto t = Costs();
  // Level 3 starts at 300, so 120 leaves 180 to go.
  EXPECT_EQ(t.GetDifferenceExp(2, 3, 120), 180);
  EXPECT_EQ(t.GetDifferenceExp(2, 2, 120), 0);  // already at that level
  EXPECT_EQ(t.GetDifferenceExp(2, 4, 120), 0);  // beyond the table
  EXPECT_EQ(t.GetDifferenceExp(2, 0, 120), 0);
  EXPECT_EQ(t.GetDifferenceExp(9, 2, 0), 0);
  EXPECT_EQ(t.GetNextExp(2, 2, 120), 180);
  // Level 3 is the last one, so level 4 has no threshold and the answer is 0 although 400 is past
  // 300.
  EXPECT_EQ(t.GetNextExp(2, 3, 400), 0);
  // Far outside the data the difference saturates instead of overflowing.
  EXPECT_EQ(t.GetDifferenceExp(2, 3, std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::max());
}

TEST(EquipmentCostExpTableTest, NextRate) {
  const auto t = Costs();
  // Level 2 starts at 100, level 3 at 300: 200 of 200 to go at 100, 50 left at 250.
  EXPECT_EQ(t.GetNextExpRate(2, 2, 100), 0);
  // 150 of the 200 points between the two levels are earned, which is 75 percent.
  EXPECT_EQ(t.GetNextExpRate(2, 2, 250), 75);
  EXPECT_EQ(t.GetNextExpRate(2, 3, 300), 1);  // nothing left: 1
  const cEquipmentCostExp fresh;
  EXPECT_EQ(fresh.expTable, std::vector<int64_t>(10, 0));
}

TEST(EquipmentTableTest, LookupsByItemIdAndId) {
  cEquipmentTable t;
  t.table.resize(2);
  t.table[0].id = 1;
  t.table[0].item_id = "equip.sword";
  t.table[1].id = 2;
  t.table[1].item_id = "equip.Sword";
  // The two ids differ only in the case of one letter, so a lookup ignoring case would return the
  // first row here.
  EXPECT_EQ(t.GetData("equip.Sword"), &t.table[1]);
  EXPECT_EQ(t.GetData("equip.sword"), &t.table[0]);
  EXPECT_EQ(t.GetData("equip.axe"), nullptr);
  EXPECT_EQ(t.GetData(2), &t.table[1]);
  EXPECT_EQ(t.GetData(3), nullptr);
  EXPECT_TRUE(cEquipment{}.salable);
}

TEST(EquipmentRankPatternTableTest, PatternsOfAnIndexInOrderWithAbsentSlots) {
  engine::ScriptableAsset asset("p", "cEquipmentRankPatternTable", engine::json::Json::parse(R"({"table": [
    {"id": 3, "rank": 1, "pattern": ["sword", null, null, "ring"]},
    {"id": 4, "rank": 1, "pattern": []},
    {"id": 3, "rank": 2, "pattern": ["sword", "shield", null, "ring"]}]})"));
  auto t = asset.As<cEquipmentRankPatternTable>();
  ASSERT_NE(t, nullptr);
  const auto rows = t->GetPatterns(3);
  // The row of pattern 4 sits between the two matches and must be skipped without disturbing their
  // order.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->rank, 1);
  EXPECT_EQ(rows[1]->rank, 2);
  EXPECT_FALSE(rows[0]->pattern[1].has_value());
  EXPECT_EQ(rows[1]->pattern[1], "shield");
  EXPECT_TRUE(t->GetPatterns(5).empty());
  EXPECT_EQ(cEquipmentRankPattern{}.pattern.size(), 4u);
}

TEST(EquipmentCommonTableTest, ValuesOrZero) {
  cEquipmentCommonTable t;
  // Values follow the declaration order of the struct: id 1, category 2, rarity 3, then maxLevel
  // 40 onwards.
  t.table = {{1, 2, 3, 40, 5, 600, 70, 80, 9}};
  EXPECT_EQ(t.GetMaxLevel(2, 3), 40);
  EXPECT_EQ(t.GetSmeltingCount(2, 3), 5);
  EXPECT_EQ(t.GetSmeltingGold(2, 3), 600);
  EXPECT_EQ(t.GetExp(2, 3), 70);
  EXPECT_EQ(t.GetSale(2, 3), 80);
  // Swapping category and rarity must miss, which shows that the two keys are not interchangeable.
  EXPECT_EQ(t.GetSale(3, 2), 0);
  EXPECT_EQ(t.GetCommonData(3, 2), nullptr);
  EXPECT_EQ(cEquipmentCommon{}.sale, -1);
}

TEST(EquipmentBasisDataTest, FromARecordOrNone) {
  const EquipmentBasisData none(nullptr);
  EXPECT_FALSE(none.IsEquipped());
  EXPECT_EQ(none.Exp, 0);
  ServerData::PlayerEquipment record;
  record.equipmentId = "equip.sword";
  record.exp = 1234;
  const EquipmentBasisData basis(&record);
  EXPECT_TRUE(basis.IsEquipped());
  EXPECT_EQ(basis.Id, "equip.sword");
  EXPECT_EQ(basis.Exp, 1234);
}

}  // namespace
