/*
 * Checks when a standby entry may be deployed, and how its stock and cool-down move between
 * deployments. The fixture loads the unit tables, then builds unit, token and bom data that each
 * test wraps in a CharacterStandbyData. Readiness depends on points, sortie count, summon
 * restriction, stock and standby time together, so each test sets the other conditions to pass
 * before it varies one. The points, sortie count and restrictions live in singletons, outside the
 * entry under test.
 */
#include "battle/units/standby/CharacterStandbyData.h"

#include <gtest/gtest.h>

#include "account/battle/TokenData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/objects/BattleObjectIdentifier.h"
#include "battle/units/players/PlayerManager.h"

namespace {

using DI = CharacterType::DrawIllust;

class CharacterStandbyDataTest : public ::testing::Test {
 protected:
  // The tables must load first, since the helpers below read cards and jobs from them. A sortie
  // count of 10 keeps that limit from blocking entries in tests about something else.
  void SetUp() override {
    ASSERT_TRUE(tables.Load());
    GameSystem::Instance()->SetSortieCount(10);
  }
  // Copies the card before changing its interval, so the loaded table row stays as it was for
  // other callers.
  std::shared_ptr<PlayerData> Unit(int reSortieInterval = 0) {
    auto base = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
    base.reSortieInterval = reSortieInterval;
    const cJobData* job = GameDataFactory::Instance()->GetJobData(base.classId, 0);
    return std::make_shared<PlayerData>(std::make_shared<const cUnitCard>(base), *job, 0, 0, 1, 0, 0, 0, nullptr, nullptr,
                                        nullptr, DI::Normal, DI::Normal, DI::Normal, nullptr, std::nullopt, false, false);
  }
  // The stock limits how often the token can be deployed, and the interval becomes the standby
  // count after a deployment.
  std::shared_ptr<TokenData> Token(int stock, int interval) {
    cTokenData row;
    row.stock = stock;
    row.interval = interval;
    row.cost = 4;
    auto card = GameDataFactory::Instance()->GetPlayerUnitCard(101);
    const cJobData* job = GameDataFactory::Instance()->GetJobData(100, 0);
    return std::make_shared<TokenData>(row, nullptr, card, *job, 0, 1, 0, 1, 0, false, true);
  }
  std::shared_ptr<BomData> Bom() {
    TokenBomData row;
    row.cost = 3;
    auto card = GameDataFactory::Instance()->GetBomUnitCard(201);
    const cJobData* job = GameDataFactory::Instance()->GetJobData(200, 0);
    return std::make_shared<BomData>(row, &row, nullptr, card, *job, 1, 0, 5, true);
  }
  static void Points(int points) { SortieCostManager::Instance()->SetPoint(points); }

  account_test::UnitTablesWorld tables;
};

TEST_F(CharacterStandbyDataTest, ReadyWhenTheCostEqualsThePoints) {
  auto unit = Unit();
  // Offsets whatever the table's cost is, so a base cost of 10 would need -3; the assertion
  // confirms that the total is 7.
  unit->ChangeCost = 7 - unit->Cost();
  ASSERT_EQ(unit->Cost(), 7);
  CharacterStandbyData entry(unit, 0);
  EXPECT_EQ(entry.SummonCost(), 7);
  struct Case {
    int points;
    bool ready;
  };
  // The boundary is inclusive: 7 points pay for a cost of 7, while 6 do not.
  for (const Case c : {Case{7, true}, Case{6, false}, Case{20, true}}) {
    Points(c.points);
    EXPECT_EQ(entry.IsReady(), c.ready) << c.points;
  }
}

TEST_F(CharacterStandbyDataTest, SortieCountSimultaneousAndRestriction) {
  Points(100);
  auto unit = Unit();
  CharacterStandbyData entry(unit, 3);
  EXPECT_EQ(entry.Index(), 3);
  GameSystem::Instance()->SetSortieCount(0);
  EXPECT_FALSE(entry.IsReady());
  GameSystem::Instance()->SetSortieCount(1);
  EXPECT_TRUE(entry.IsReady());
  InvokingCondition restriction;
  restriction.AddCondition(eTalentCondType::CharaId, 101);
  PlayerManager::Instance()->GetTargetStandbyPlayerController(false).AddSummonRestrict(&restriction);
  EXPECT_FALSE(entry.IsReady());
}

TEST_F(CharacterStandbyDataTest, BomWithoutStockIsNotReady) {
  Points(100);
  auto bom = Bom();
  CharacterStandbyData entry(bom, 0);
  EXPECT_TRUE(entry.IsReady());
  // True means this deployment used the last of the stock.
  EXPECT_TRUE(entry.ReduceAndCheckExhaustTheStock());
  EXPECT_EQ(entry.StockCount(), 0);
  // Clears any cool-down, so the refusal that follows can only come from the empty stock.
  entry.SetStandbyCount(0);
  EXPECT_FALSE(entry.IsReady());
  bom->Recover();
  EXPECT_TRUE(entry.IsReady());
}

TEST_F(CharacterStandbyDataTest, TokenCoolsDownAfterEachDeployment) {
  Points(100);
  auto token = Token(2, 3);
  CharacterStandbyData entry(token, 0);
  EXPECT_TRUE(entry.IsReady());
  // One of two tokens is used, so stock remains and the full interval of 3 starts.
  EXPECT_FALSE(entry.ReduceAndCheckExhaustTheStock());
  EXPECT_EQ(entry.StandbyCount(), 3);
  std::vector<bool> ready;
  // Readiness is read before each update, at standby counts 3, 2, 1 and 0, so only the fourth
  // reading is true.
  for (int i = 0; i < 4; ++i) {
    ready.push_back(entry.IsReady());
    entry.UpdateStandbyTime();
  }
  EXPECT_EQ(ready, (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(entry.ReduceAndCheckExhaustTheStock());
  // Five updates outlast the interval of 3, which rules out the cool-down as the reason for the
  // refusal.
  for (int i = 0; i < 5; ++i) entry.UpdateStandbyTime();
  EXPECT_FALSE(entry.IsReady());  // no stock left to deploy
}

TEST_F(CharacterStandbyDataTest, DeployedUnitCardIsNotReadyUntilItReturns) {
  Points(100);
  auto unit = Unit(60);
  CharacterStandbyData entry(unit, 0);
  EXPECT_TRUE(entry.IsReady());
  EXPECT_TRUE(entry.ReduceAndCheckExhaustTheStock());
  EXPECT_FALSE(entry.IsReady());  // it cannot be summoned twice
  // Back on the bar after leaving, with its re-deploy cool-down.
  entry.SetStandbyCount(2);
  EXPECT_FALSE(entry.IsReady());
  // The count of 2 needs two updates to run out.
  entry.UpdateStandbyTime();
  entry.UpdateStandbyTime();
  EXPECT_TRUE(entry.IsReady());
}

// Two objects made from the same data but with different AppIndex values compare equal only when
// the re-sortie interval is at least 1.
TEST_F(CharacterStandbyDataTest, RedeployableUnitsKeepTheirIdentity) {
  for (int interval : {0, 1}) {
    auto data = Unit(interval);
    std::vector<BattleObjectIdentifier> ids;
    for (int appIndex : {1, 2}) {
      auto obj = battle_test::MakeObject(eBattleObjectType::Player);
      obj->Data = data;
      obj->AppIndex = appIndex;
      ids.emplace_back(*obj);
    }
    EXPECT_EQ(ids[0].Equals(ids[1]), interval >= 1) << interval;
  }
}

}  // namespace
