/*
 * Checks the lookups of the small battle tables and the stored form of the buff lists. Some tables
 * are parsed from JSON through an asset, which also covers field names and defaults; others are
 * filled in directly, which covers only the lookup. The cases centre on duplicates, unknown keys
 * and empty lists.
 */
#include <gtest/gtest.h>

#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "masterdata/battle/GameDeckDataTable.h"
#include "masterdata/battle/NpcStatusViewDataTable.h"
#include "masterdata/battle/cBattleMemberDataTable.h"
#include "masterdata/battle/cBattleNPCDataTable.h"
#include "masterdata/battle/cEnemySummonDataTable.h"
#include "masterdata/battle/cWaveBuffList.h"
#include "masterdata/battle/cWeatherDataTable.h"

namespace {

// Wraps the parsed JSON in a temporary asset under the given type name and reads it as T. The
// asset is gone when this returns, so the result has to own what it points to.
template <class T>
std::shared_ptr<const T> Read(const char* type, const char* json) {
  // The read row shares ownership with the asset's view, so it outlives the asset.
  return engine::ScriptableAsset("t", type, engine::json::Json::parse(json)).As<T>();
}

// Cards 10001 and 10002 share point 2 of group 5, so array order decides and the second is
// reachable only through the group's dataList.
TEST(BattleNPCDataTableTest, TwoNPCsOnOnePointAnswerTheFirst) {
  auto t = Read<cBattleNPCDataTable>("cBattleNPCDataTable", R"({"table": [
    {"id": 5, "dataList": [{"summonPointId": 2, "cardId": 10001, "moveBan": true},
                           {"summonPointId": 2, "cardId": 10002}, {"summonPointId": 3, "cardId": 10003}]},
    {"id": 6, "dataList": []}]})");
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->GetData(5, 2), nullptr);
  EXPECT_EQ(t->GetData(5, 2)->cardId, 10001);
  EXPECT_TRUE(t->GetData(5, 2)->moveBan);
  EXPECT_EQ(t->GetData(5, 3)->cardId, 10003);
  // Three ways to miss: a point that group 5 lacks, a group with an empty list, and a group that
  // does not exist.
  EXPECT_EQ(t->GetData(5, 4), nullptr);
  EXPECT_EQ(t->GetData(6, 2), nullptr);
  EXPECT_EQ(t->GetData(7, 2), nullptr);
  EXPECT_EQ(t->GetGroupData(5)->dataList.size(), 3u);
}

TEST(BattleMemberDataTableTest, GroupsById) {
  // One row with every checked column set; the IsToken key is matched with its capital letter, as
  // the member is spelled.
  auto t = Read<cBattleMemberDataTable>("cBattleMemberDataTable", R"({"table": [
    {"id": 1, "dataList": [{"cardId": 8, "level": 30, "IsToken": true}]}]})");
  ASSERT_NE(t->GetGroupData(1), nullptr);
  EXPECT_TRUE(t->GetGroupData(1)->dataList[0].IsToken);
  EXPECT_EQ(t->GetGroupData(1)->dataList[0].level, 30);
  EXPECT_EQ(t->GetGroupData(2), nullptr);
}

TEST(NpcStatusViewDataTableTest, AnyAndGetData) {
  NpcStatusViewDataTable t;
  t.table = {{10001, true}, {10002, false}};
  // Any reports that a row exists, not that its flag is set: 10002 is found although its
  // stand_view is false.
  EXPECT_TRUE(t.Any(10002));
  EXPECT_FALSE(t.Any(10003));
  EXPECT_TRUE(t.GetData(10001)->stand_view);
}

TEST(GameDeckDataTableTest, SectionNumbersAndTexts) {
  GameDeckDataTable t;
  EXPECT_TRUE(t.table.empty());
  // Section 0 has a name, but an empty table has no row for it, so the answer is null.
  EXPECT_EQ(t.GetData(0), nullptr);
  // Values are given in member order, so the last number of a row is max_slot_capacity: 12 for the
  // unit deck. Reordering the members of GameDeckData would silently shift them.
  t.table = {{"unit_deck", 10, 3, 10, 8, 12}, {"", 1, 1, 1, 1, 1}};
  EXPECT_EQ(GameDeckDataTable::ConvertSection(0), "unit_deck");
  EXPECT_EQ(GameDeckDataTable::ConvertSection(1), "");
  EXPECT_EQ(t.GetData(0)->max_slot_capacity, 12);
  EXPECT_EQ(t.GetData(1), &t.table[1]);  // looks for the empty section name
  // Comparing addresses shows that the lookup returns the table's own row and not a copy.
  EXPECT_EQ(t.GetData("unit_deck"), &t.table[0]);
  // Section names are compared exactly, including case.
  EXPECT_EQ(t.GetData("Unit_deck"), nullptr);
}

TEST(EnemySummonAndWeatherTablesTest, LookupsById) {
  auto summons = Read<cEnemySummonDataTable>("cEnemySummonDataTable", R"({"table": [
    {"id": 3, "dropId": "drop.1", "bossFlag": true, "appInvincibleFlag": true}]})");
  ASSERT_NE(summons->GetData(3), nullptr);
  EXPECT_EQ(summons->GetData(3)->dropId, "drop.1");
  EXPECT_TRUE(summons->GetData(3)->bossFlag);
  // The JSON leaves this flag out, so it stays false while the two flags that are present read as
  // true.
  EXPECT_FALSE(summons->GetData(3)->useRandomFlag);
  EXPECT_EQ(summons->GetData(4), nullptr);
  cWeatherDataTable weather;
  weather.table = {{1, "Rain"}};
  EXPECT_EQ(weather.GetData(1)->name, "Rain");
  EXPECT_EQ(weather.GetData(2), nullptr);
}

// Reads both buff list records with their nested buffs; the size is asserted before the first buff
// is indexed.
TEST(BuffListsTest, ReadInStoredForm) {
  auto assign = Read<cAssignBuffList>("", R"({"isMul": true, "buffList": [{"buffType": 6, "buffParam": 20}],
    "assignList": [5, 7], "text": "Every 5th and 7th wave"})");
  ASSERT_NE(assign, nullptr);
  EXPECT_TRUE(assign->isMul);
  EXPECT_EQ(assign->assignList, (std::vector<int>{5, 7}));
  ASSERT_EQ(assign->buffList.size(), 1u);
  EXPECT_EQ(assign->buffList[0].buffParam, 20);
  auto wave = Read<cWaveBuffList>("", R"({"buffList": [{"buffType": 1, "buffParam": 10}], "text": "Tough"})");
  EXPECT_EQ(wave->text, "Tough");
}

}  // namespace
