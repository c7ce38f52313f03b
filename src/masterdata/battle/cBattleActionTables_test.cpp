/*
 * Checks the end of special action groups on hand-built lists, and the key columns and defaults of
 * the missile and damage field tables on parsed JSON.
 */
#include "masterdata/battle/cBattleActionTables.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/json/Record.h"

namespace {

// Builds a group with one step per id. The clear is needed because a new group already holds five
// empty steps, and appended ids would land behind them.
cSpecialActionGroupData Group(std::vector<int> ids) {
  cSpecialActionGroupData group;
  group.groupParams.clear();
  for (int id : ids) {
    cSpecialActionGroupParam p;
    p.specialActionId = id;
    group.groupParams.push_back(p);
  }
  return group;
}

TEST(SpecialActionGroup, FinishesPastTheFirstEmptyStep) {
  struct Case {
    std::vector<int> ids;
    // The lowest step that counts as finished; the step before it must not. For {11, 12} the
    // missing step 2 is the first empty one, so the answer is 3, and an empty list gives 1.
    int firstFinished;
  } cases[] = {{{11, 12, 0, 0, 0}, 3}, {{11, 12, 13, 14, 15}, 5}, {{0, 12, 13, 14, 15}, 1}, {{11, 12}, 3}, {{}, 1}};
  for (const auto& c : cases) {
    const auto group = Group(c.ids);
    EXPECT_FALSE(group.IsFinish(c.firstFinished - 1)) << c.ids.size();
    EXPECT_TRUE(group.IsFinish(c.firstFinished)) << c.ids.size();
  }
}

TEST(SpecialActionGroup, StepsOutsideTheArrayAnswerNone) {
  const auto group = Group({1, 2, 3, 4, 5});
  EXPECT_EQ(group.GetGroupParam(5), nullptr);
  EXPECT_EQ(group.GetGroupParam(-1), nullptr);
  ASSERT_NE(group.GetGroupParam(4), nullptr);
  EXPECT_EQ(group.GetGroupParam(4)->specialActionId, 5);
  // A default group already has its five steps, each with a single zero parameter.
  const cSpecialActionGroupData made;
  EXPECT_EQ(made.groupParams.size(), 5u);
  EXPECT_EQ(made.groupParams[0].specialActionParams, std::vector<int>{0});
}

TEST(MissileTable, LooksUpByMissileIdNotId) {
  // The second row's id equals the first row's missileId, so a search by the wrong column would
  // return the wrong row instead of null.
  const auto table = engine::json::ReadAs<cMissileDataTable>(
      engine::json::Json::parse(R"({"table":[{"id":1,"missileId":7,"trajectory":3},{"id":7,"missileId":9}]})"));
  ASSERT_NE(table.GetData(7), nullptr);
  EXPECT_EQ(table.GetData(7)->id, 1);
  EXPECT_EQ(table.GetData(7)->trajectory, MissileTrajectory::Type::Landing);
  EXPECT_EQ(table.GetData(1), nullptr);
  EXPECT_EQ(cMissileData().damageField, (std::vector<int>{0, 0, 0}));
}

TEST(DamageFieldTable, LooksUpByDamageFieldIdWithDefaults) {
  const auto table = engine::json::ReadAs<cDamageFieldDataTable>(
      engine::json::Json::parse(R"({"table":[{"id":1,"damageFieldId":40,"shape":2}]})"));
  ASSERT_NE(table.GetData(40), nullptr);
  // The JSON has no range, so this sees the member default of 1.
  EXPECT_EQ(table.GetData(40)->range, 1);
  EXPECT_EQ(table.GetData(40)->shape, eRangeShape::Square);
  EXPECT_EQ(table.GetData(1), nullptr);
}

}  // namespace
