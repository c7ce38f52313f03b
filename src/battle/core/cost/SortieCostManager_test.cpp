/*
 * Drives the shared deploy-point pool through its public calls and checks the points, refill
 * intervals and unit prices that come out. The fixture supplies a world, the player tables and one
 * unit, ticks the pool by calling Action, and registers speed or price records, handing each back
 * so that a test can remove that same record. The pool is a singleton, so cases within one test
 * share its state until they call Clear or set it anew.
 */
#include "battle/core/cost/SortieCostManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "engine/testing/World.h"

namespace {

using Speed = SortieCostManager::CostRecoverySpeedChangeData;
using Change = SortieCostManager::CostChangeData;

class SortieCostManagerTest : public ::testing::Test {
 protected:
  SortieCostManager& Pool() { return *SortieCostManager::Instance(); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Pool().Action();
  }
  std::shared_ptr<Speed> AddSpeed(int point, int penalty) {
    auto data = std::make_shared<Speed>(Speed{point, penalty});
    // The pool finds a record by its pointer, so a test that wants to remove one must keep the
    // pointer returned here.
    Pool().AddCostRecoverySpeedChangeData(data);
    return data;
  }
  // A change that holds for the test unit, or one that does not (another rarity).
  std::shared_ptr<Change> AddChange(int point, bool holds = true) {
    const int rarity = unit->Rarity() + (holds ? 0 : 1);
    auto data = std::make_shared<Change>(
        Change{talents_test::Condition({talents_test::Row(eTalentCondType::Rarity, {rarity})}), point});
    Pool().AddCostChangeData(data);
    return data;
  }

  // Members are built in this order and destroyed in reverse, so the tables and the unit exist
  // only while the world does.
  engine::testing::World world;
  players_test::PlayersWorld tables;
  std::shared_ptr<PlayerData> unit = players_test::PlayersWorld::Unit();
};

TEST_F(SortieCostManagerTest, RefillsOnePointPerThirtyTicks) {
  Ticks(29);
  EXPECT_EQ(Pool().GetPoint(), 0);
  Ticks(1);
  EXPECT_EQ(Pool().GetPoint(), 1);
  Ticks(60);
  EXPECT_EQ(Pool().GetPoint(), 3);
}

TEST_F(SortieCostManagerTest, RecoverySpeedChangesSetTheInterval) {
  // The intervals fit 3000 / (100 + sum), rounded down. Equal records weaken by the penalty one
  // after another: 50 and 20 twice sum to 50 + 30, and 3000 / 180 gives 16.
  struct Case {
    std::vector<std::pair<int, int>> changes;  // point, penalty
    int interval;
  };
  const Case cases[] = {
      {{}, 30},
      {{{50, 0}}, 20},
      {{{50, 20}, {50, 20}}, 16},
      {{{50, 20}, {50, 20}, {50, 20}}, 15},
      {{{50, 20}, {50, 20}, {50, 20}, {50, 20}}, 15},  // the fourth term would be -10
      {{{50, 20}, {50, 10}}, 15},                      // other penalty: a group of its own
      {{{0, 20}}, 30},
      {{{-50, 0}}, 60},
      {{{-50, 20}, {-50, 20}}, 150},
      {{{-99, 0}}, 3000},
      {{{-500, 0}}, 3000},
      {{{2900, 0}}, 1},  // 3000/3000
      {{{2901, 0}}, 1},  // the quotient would be 0: one tick is the floor
      {{{1000000, 0}}, 1},
  };
  for (const Case& c : cases) {
    // Records left from the previous case would be added into this one's sum.
    SortieCostManager::Instance()->Clear();
    for (const auto& [point, penalty] : c.changes) AddSpeed(point, penalty);
    EXPECT_EQ(Pool().CurrentCostIncreaseInterval(), c.interval) << c.changes.size() << " changes";
  }
}

TEST_F(SortieCostManagerTest, AHugeSpeedChangeStillEndsEachTick) {
  AddSpeed(5000, 0);
  Ticks(3);
  EXPECT_EQ(Pool().GetPoint(), 3);
}

TEST_F(SortieCostManagerTest, AChangedSpeedCountsFromTheNextTickAndRemovalRestoresIt) {
  Ticks(10);
  const auto fast = AddSpeed(50, 0);
  Ticks(10);  // 20 counted at interval 20
  EXPECT_EQ(Pool().GetPoint(), 1);
  // The interval goes back to 30, so the next point needs 30 whole ticks.
  Pool().RemoveCostRecoverySpeedChangeData(fast);
  Ticks(29);
  EXPECT_EQ(Pool().GetPoint(), 1);
  Ticks(1);
  EXPECT_EQ(Pool().GetPoint(), 2);
  // Removing a record that is not there (an equal copy) changes nothing.
  AddSpeed(50, 0);
  Pool().RemoveCostRecoverySpeedChangeData(std::make_shared<Speed>(Speed{50, 0}));
  EXPECT_EQ(Pool().CurrentCostIncreaseInterval(), 20);
}

TEST_F(SortieCostManagerTest, DisabledCounterResetsThePartialCount) {
  Ticks(20);
  Pool().IsDisablePointCounter(true);
  Ticks(100);
  EXPECT_EQ(Pool().GetPoint(), 0);
  Pool().IsDisablePointCounter(false);
  // Had the 20 ticks from before the switch survived, the point would come after 10 ticks, not 30.
  Ticks(29);
  EXPECT_EQ(Pool().GetPoint(), 0);
  Ticks(1);
  EXPECT_EQ(Pool().GetPoint(), 1);
}

TEST_F(SortieCostManagerTest, PoolIsCappedAboveButNotBelow) {
  Pool().SetPoint(12000);
  EXPECT_EQ(Pool().GetPoint(), 9999);
  Pool().PlusPoint(5);
  Ticks(30);
  EXPECT_EQ(Pool().GetPoint(), 9999);
  Pool().SetPoint(3);
  // 3 - 5 leaves -2, since MinusPoint does not test the pool.
  Pool().MinusPoint(5);
  EXPECT_EQ(Pool().GetPoint(), -2);
  EXPECT_TRUE(Pool().HasPoint(-2));
  EXPECT_FALSE(Pool().HasPoint(-1));
}

TEST_F(SortieCostManagerTest, TryMinusPointTakesOnlyWhatThePoolHolds) {
  struct Case {
    int pool, minus;
    bool taken;
    int left;
  };
  // A refused payment takes nothing, and a pool that holds exactly the price can pay it.
  const Case cases[] = {{4, 5, false, 4}, {5, 5, true, 0}, {9, 5, true, 4}};
  for (const Case& c : cases) {
    Pool().SetPoint(c.pool);
    EXPECT_EQ(Pool().TryMinusPoint(c.minus), c.taken) << c.pool;
    EXPECT_EQ(Pool().GetPoint(), c.left) << c.pool;
  }
}

TEST_F(SortieCostManagerTest, CostChangesThatHoldAreSummedBeforeTheFloor) {
  EXPECT_EQ(Pool().ConvertCost(5, *unit), 5);
  const auto down2 = AddChange(-2);
  AddChange(-4);
  EXPECT_EQ(Pool().ConvertCost(5, *unit), 0);
  Pool().RemoveCostChangeData(down2);
  AddChange(+2);
  AddChange(+100, false);                      // another rarity: not this unit
  // Flooring after each change would give 2 here (1 - 4 to 0, then + 2); summing first gives -1,
  // floored to 0.
  EXPECT_EQ(Pool().ConvertCost(1, *unit), 0);  // -4 + 2 on 1
  EXPECT_EQ(Pool().ConvertCost(5, *unit), 3);
  Pool().AddCostChangeData(nullptr);
  EXPECT_EQ(Pool().ConvertCost(5, *unit), 3);
}

TEST_F(SortieCostManagerTest, ClearStartsTheNextBattleAfresh) {
  Pool().SetPoint(40);
  Ticks(15);
  AddSpeed(50, 0);
  AddChange(-3);
  Pool().IsDisablePointCounter(true);
  SortieCostManager::Instance()->Clear();
  EXPECT_EQ(Pool().GetPoint(), 0);
  EXPECT_FALSE(Pool().IsDisablePointCounter());
  EXPECT_EQ(Pool().ConvertCost(5, *unit), 5);
  // No point after 29 ticks shows that both the 15 counted ticks and the speed record are gone:
  // that record would give one after 20.
  Ticks(29);
  EXPECT_EQ(Pool().GetPoint(), 0);
  Ticks(1);
  EXPECT_EQ(Pool().GetPoint(), 1);
}

}  // namespace
