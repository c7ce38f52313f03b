/*
 * Checks the figures of enemies, tokens and boms against loaded unit tables. The fixture loads the
 * tables before each test, and its helpers build an enemy from a small row or an ownerless token
 * from a real card and job. The tests then change the objects step by step, so the order of calls
 * within a test matters to the numbers expected.
 */
#include "account/battle/TokenData.h"

#include <gtest/gtest.h>

#include "account/battle/EnemyData.h"
#include "account/units/UnitTablesTestSupport.h"

namespace {

class BattleDataTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the helpers never dereference rows
  // of tables that failed to load.
  void SetUp() override { ASSERT_TRUE(tables.Load()); }

  std::shared_ptr<EnemyData> Enemy(int life, int revision, CharacterType::Move move = CharacterType::Move::Ground) {
    cEnemyData row;
    row.id = 1;
    row.life = life;
    row.attackInterval = 45;
    row.moveType = move;
    return std::make_shared<EnemyData>(std::make_shared<const cEnemyData>(row), revision);
  }
  // The owner is null, so tests see the token's own level, and a maxLevel of 0 asks for the
  // default cap.
  std::shared_ptr<TokenData> Token(cTokenData row, int maxLevel = 0) {
    auto card = GameDataFactory::Instance()->GetPlayerUnitCard(101);
    const cJobData* job = GameDataFactory::Instance()->GetJobData(100, 0);
    return std::make_shared<TokenData>(row, nullptr, card, *job, maxLevel, 1, 0, 1, 0, false, true);
  }
  account_test::UnitTablesWorld tables;
};

TEST_F(BattleDataTest, EnemyStatsScaleByRevision) {
  // 1001 at 150 percent is 1501.5, and the half is dropped.
  EXPECT_EQ(Enemy(1001, 150)->Life(), 1501);
  EXPECT_EQ(Enemy(1001, 0)->Life(), 0);
  EXPECT_EQ(Enemy(1, 100, CharacterType::Move::None)->ReceiveType(), eEngageType::None);
  EXPECT_EQ(Enemy(1, 100, CharacterType::Move::Fly)->ReceiveType(), eEngageType::Fly);
  EXPECT_EQ(Enemy(1, 100)->ObjectType(), eBattleObjectType::Enemy);
  EXPECT_EQ(Enemy(1, 100)->NeedBlockNum(), 1);
}

TEST_F(BattleDataTest, EnemyBaseParameterChanges) {
  auto e = Enemy(300, 100);
  e->ModifyBaseParameter(eBuffType::LifeActualPlus, -500);
  // 300 less 500 would be negative; life stops at 0.
  EXPECT_EQ(e->Life(), 0);
  e = Enemy(300, 100);
  e->ModifyBaseParameter(static_cast<eBuffType>(2), 50);  // a minus-rate type: no change
  EXPECT_EQ(e->Life(), 300);
  e->ModifyBaseParameter(eBuffType::LifeRatePlus, 50);
  EXPECT_EQ(e->Life(), 450);
  e->ModifyBaseParameter(eBuffType::AttackIntervalRateMinus, 50);
  // Half of 45 is 22.5, which is expected as 23, unlike life above, where the fraction is dropped.
  EXPECT_EQ(e->AttackInterval(), 23);
  e->ModifyBaseParameter(static_cast<eBuffType>(49), 4);
  EXPECT_EQ(e->TargetNum(), 4);
  e->ModifyBaseParameter(static_cast<eBuffType>(100), 4);
  EXPECT_EQ(e->Life(), 450);
}

TEST_F(BattleDataTest, TokenSimultaneousExcludeAndStock) {
  cTokenData row;
  row.simultaneous = 2;
  row.exclude = 1;
  row.stock = 2;
  // Negative, so the cost falls back to PlayerData's, which is checked further down.
  row.cost = -1;
  auto t = Token(row);
  EXPECT_EQ(t->ObjectType(), eBattleObjectType::Player | eBattleObjectType::Token);
  EXPECT_EQ(t->SortieCount(), 0);
  t->Use();
  EXPECT_EQ(t->SortieCount(), 1);
  t->Use();
  // Two uses against a limit of 2 still fit; the third one below breaks it.
  EXPECT_TRUE(t->WithinSimultaneous());
  t->Use();
  EXPECT_FALSE(t->WithinSimultaneous());
  EXPECT_FALSE(t->ReduceAndCheckExhaustTheStock());
  EXPECT_TRUE(t->ReduceAndCheckExhaustTheStock());
  t->IncreaseStock(3, false);
  // The stock was down to 0, and 3 more are cut to the unchanged maximum of 2.
  EXPECT_EQ(t->Stock(), 2);
  auto u = Token(row);
  u->ReduceAndCheckExhaustTheStock();
  u->ReduceAndCheckExhaustTheStock();
  u->IncreaseStock(3, true);
  // The maximum rises from 2 to 5, while the stock, emptied above, takes just the 3 added.
  EXPECT_EQ(u->StockMax(), 5);
  EXPECT_EQ(u->Stock(), 3);
  EXPECT_EQ(t->Cost(), t->PlayerData::Cost());
  row.cost = 0;
  row.simultaneous = 0;
  auto free = Token(row);
  EXPECT_EQ(free->Cost(), 0);
  // With simultaneous at 0 there is no limit, so five uses still fit.
  for (int i = 0; i < 5; ++i) free->Use();
  EXPECT_TRUE(free->WithinSimultaneous());
}

TEST_F(BattleDataTest, TokenLevelCapDefaultsTo150) {
  EXPECT_EQ(Token(cTokenData{})->MaxLevel(), 150);
  EXPECT_EQ(Token(cTokenData{}, 20)->MaxLevel(), 20);
  // No owner is set, which alone is enough to refuse the buff.
  EXPECT_FALSE(Token(cTokenData{})->AcceptUnitLvBuff());
}

TEST_F(BattleDataTest, BomRecoveryCostGrowsToItsCap) {
  TokenBomData row;
  row.recoverCost = 10;
  row.recoverCostMaxMagni = 300;
  auto card = GameDataFactory::Instance()->GetBomUnitCard(201);
  const cJobData* job = GameDataFactory::Instance()->GetJobData(200, 0);
  // The one row serves both as the token data and as the recovery prices. Ability level 5 is asked
  // for on purpose, above the cap.
  BomData bom(row, &row, nullptr, card, *job, 1, 0, 5, true);
  // 42 is the Player, Token and Bom flags joined by bitwise or.
  EXPECT_EQ(bom.ObjectType(), static_cast<eBattleObjectType>(42));
  EXPECT_EQ(bom.MaxAbilityLevel(), 1);
  EXPECT_EQ(bom.AbilityLevel(), 1);
  EXPECT_EQ(bom.GetAbility(), nullptr);  // the card lists no ability
  std::vector<int> costs{bom.RecoverCost()};
  for (int i = 0; i < 4; ++i) {
    bom.Recover();
    costs.push_back(bom.RecoverCost());
  }
  // The starting price, then 200 and 300 percent of 10; after that the cap of 300 holds it at 30.
  EXPECT_EQ(costs, (std::vector<int>{10, 20, 30, 30, 30}));
  EXPECT_FALSE(bom.AcceptUnitLvBuff());
}

}  // namespace
