/*
 * Exercises attribute match-ups, icon paths and row lookups, along with the token, tribe and trait
 * tables. Small cases build their records by hand. The attribute and bomb tables are also parsed
 * from JSON into a ScriptableAsset and read back with As, so field names and defaults are covered
 * too.
 */
#include "masterdata/unit/AttributeDataTable.h"

#include <gtest/gtest.h>

#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "masterdata/battle/BomDataTable.h"
#include "masterdata/battle/cTokenDataTable.h"
#include "masterdata/unit/cTraitTagTable.h"
#include "masterdata/unit/cTribeDataTable.h"

namespace {

using CharacterType::AttributeResult;

// Only the id is set, which is enough for a target, since the advantage checks look for the
// target's id. Both advantage lists stay empty.
AttributeData Attr(int id) {
  AttributeData a;
  a.m_id = id;
  return a;
}

TEST(AttributeDataTest, TheFirstEntryListingTheTargetDecides) {
  AttributeData fire = Attr(1);
  // Id 3 stands in both entries. The Disadvantage entry comes first, so target 3 gets
  // Disadvantage, target 2 falls through to Advantage, and target 4 matches nothing.
  fire.m_attackAdvantageData = {{AttributeResult::Disadvantage, {3}}, {AttributeResult::Advantage, {2, 3}}};
  fire.m_healAdvantageData = {{AttributeResult::Advantage, {1}}};
  EXPECT_EQ(fire.CheckAttackAdvantage(Attr(2)), AttributeResult::Advantage);
  EXPECT_EQ(fire.CheckAttackAdvantage(Attr(3)), AttributeResult::Disadvantage);
  EXPECT_EQ(fire.CheckAttackAdvantage(Attr(4)), AttributeResult::Normal);
  EXPECT_EQ(fire.CheckHealAdvantage(Attr(1)), AttributeResult::Advantage);
  EXPECT_EQ(fire.CheckHealAdvantage(Attr(2)), AttributeResult::Normal);
}

TEST(AttributeDataTest, WithoutEntriesEveryTargetIsNormal) {
  const AttributeData plain = Attr(5);
  // The ids include 5, the attribute's own, so an attribute has no built-in relation to itself.
  for (int target : {0, 1, 5, 99}) {
    EXPECT_EQ(plain.CheckAttackAdvantage(Attr(target)), AttributeResult::Normal);
    EXPECT_EQ(plain.CheckHealAdvantage(Attr(target)), AttributeResult::Normal);
  }
}

TEST(AttributeDataTest, IconPaths) {
  // The type icon carries the attribute's id, while the face backs show only the suffix, "2"
  // appearing as 02. A Default enemy gets the ordinary thumbnail back; Boss has its own.
  EXPECT_EQ(Attr(3).GetTypeIconPath(), "Icon/Icon_Type/Icon_Type_3.png");
  EXPECT_EQ(Attr(3).GetFaceIconBackPath("2"), "Icon/Icon_Face/Icon_Face_Thumbnail_Bg_02.png");
  EXPECT_EQ(Attr(3).GetFaceIconBackPath("2"), Attr(7).GetFaceIconBackPath("2"));
  EXPECT_EQ(Attr(3).GetEnemyFaceIconBackPath(eEnemyIconType::Boss, "1"), "Icon/Icon_Face/Icon_Face_Enemy_Bg_Boss_01.png");
  EXPECT_EQ(Attr(3).GetEnemyFaceIconBackPath(eEnemyIconType::Default, "1"), "Icon/Icon_Face/Icon_Face_Thumbnail_Bg_01.png");
  EXPECT_FALSE(Attr(3).GetFaceIconEffectPath().has_value());
}

TEST(AttributeDataTest, CompareByIdAndTableLookup) {
  const AttributeData a = Attr(2), b = Attr(5);
  EXPECT_LT(a.CompareTo(&b), 0);
  EXPECT_GT(b.CompareTo(&a), 0);
  EXPECT_EQ(a.CompareTo(&a), 0);
  EXPECT_EQ(a.CompareTo(nullptr), 0);

  // Enums are stored as numbers, so 1 reads as Advantage. The Wind row omits both advantage lists
  // and still loads.
  engine::ScriptableAsset asset("attr", "AttributeDataTable", engine::json::Json::parse(R"({"m_table": [
    {"m_id": 1, "m_attr_name": "Fire", "m_attackAdvantageData": [{"m_advantageType": 1, "m_attrIds": [2]}]},
    {"m_id": 2, "m_attr_name": "Wind"}]})"));
  auto table = asset.As<AttributeDataTable>();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->AttributeDatas().size(), 2u);
  ASSERT_NE(table->GetData(2), nullptr);
  EXPECT_EQ(table->GetData(2)->Name(), "Wind");
  EXPECT_EQ(table->GetData(1)->CheckAttackAdvantage(*table->GetData(2)), AttributeResult::Advantage);
  EXPECT_EQ(table->GetData(3), nullptr);
}

TEST(TokenTablesTest, DefaultsAndLookups) {
  const cTokenData token;
  EXPECT_EQ(token.cost, -1);
  EXPECT_EQ(token.stock, 1);
  EXPECT_EQ(token.simultaneous, -1);
  const TokenBomData bom;
  EXPECT_EQ(bom.recoverCostMaxMagni, 100);
  EXPECT_EQ(TokenBomData::MAGNI_UNIT, 100);

  // Both rows share summonIndex 20001. GetBomData searches by that field and answers the first
  // row, while GetData searches by id, so GetBomData(1) finds nothing although a row with id 1
  // exists.
  engine::ScriptableAsset asset("bom", "BomDataTable", engine::json::Json::parse(R"({"table": [
    {"id": 1, "summonIndex": 20001, "offsetX": 0.5, "damageType": 2, "recoverCost": 7},
    {"id": 2, "summonIndex": 20001, "recoverCost": 9}]})"));
  auto boms = asset.As<BomDataTable>();
  ASSERT_NE(boms, nullptr);
  ASSERT_NE(boms->GetBomData(20001), nullptr);
  EXPECT_EQ(boms->GetBomData(20001)->id, 1);
  EXPECT_EQ(boms->GetData(2)->recoverCost, 9);
  EXPECT_EQ(boms->GetData(1)->damageType, eTokenDamageType::Invincible);
  EXPECT_FLOAT_EQ(boms->GetData(1)->offsetX, 0.5f);
  EXPECT_EQ(boms->GetData(1)->recoverCostMaxMagni, 100);
  EXPECT_EQ(boms->GetBomData(1), nullptr);

  cTokenDataTable tokens;
  tokens.table.resize(1);
  tokens.table[0].id = 8;
  // Comparing addresses shows that GetData points into the vector itself, so resizing the table
  // may leave such a pointer dangling.
  EXPECT_EQ(tokens.GetData(8), &tokens.table[0]);
  EXPECT_EQ(tokens.GetData(9), nullptr);
}

TEST(TribeAndTraitTablesTest, LookupsById) {
  cTribeDataTable tribes;
  tribes.table = {{1, "Human", 500, ""}, {2, "Elf", 501, "bonus"}};
  EXPECT_EQ(tribes.GetData(2)->ability, 501);
  EXPECT_EQ(tribes.GetData(3), nullptr);
  cTraitTagTable tags;
  tags.table = {{4, "Flying"}};
  EXPECT_EQ(tags.GetData(4)->name, "Flying");
  EXPECT_EQ(tags.GetData(1), nullptr);
}

}  // namespace
