/*
 * Checks that each battle world holds its own instances and statics, and that the right world is
 * current after one is left or destroyed. The tests read the current world through Instance() and
 * compare the pointers they get. The last test compares random draws made on separate threads.
 */
#include "battle/core/world/BattleWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/units/enemies/EnemyManager.h"
#include "engine/core/StaticReset.h"

namespace {

TEST(BattleWorld, HoldsTheRuleStateOfItsBattleAndFreesItWhenDestroyed) {
  engine::ResetAllStatics();
  const std::shared_ptr<SortieCostManager> outside = SortieCostManager::Instance();
  BattleSizeRate::Set(2.f);
  // Weak pointers, so the test itself does not keep the objects alive and their expiry shows that
  // the world freed them.
  std::weak_ptr<SortieCostManager> inWorld;
  std::weak_ptr<EnemyManager> enemies;
  {
    BattleWorld world;
    EXPECT_TRUE(world.IsCurrent());
    inWorld = SortieCostManager::Instance();
    enemies = EnemyManager::Instance();
    EXPECT_NE(inWorld.lock(), outside);
    EXPECT_EQ(SortieCostManager::Instance(), inWorld.lock());  // one per world
    EXPECT_FLOAT_EQ(BattleSizeRate::Get(), 1.f);               // the world's statics start fresh
    BattleSizeRate::Set(3.f);
    EXPECT_FLOAT_EQ(BattleSizeRate::Get(), 3.f);
  }
  EXPECT_TRUE(inWorld.expired());
  EXPECT_TRUE(enemies.expired());
  EXPECT_EQ(SortieCostManager::Instance(), outside);  // the thread's own world is current again
  EXPECT_FLOAT_EQ(BattleSizeRate::Get(), 2.f);
  // Puts the rate of 2 back to its default, so it does not reach later tests on this thread.
  engine::ResetAllStatics();
  EXPECT_FLOAT_EQ(BattleSizeRate::Get(), 1.f);
}

TEST(BattleWorld, AWorldDestroyedOutOfTurnLeavesTheNewestCurrent) {
  auto first = std::make_unique<BattleWorld>();
  // Held to the end of the test, so no later object can take the same address and make the
  // comparisons misleading.
  const auto firstCost = SortieCostManager::Instance();
  auto second = std::make_unique<BattleWorld>();
  const auto secondCost = SortieCostManager::Instance();
  EXPECT_NE(firstCost, secondCost);
  {
    // Enters the first world a second time; leaving the block drops only that newer entry, which
    // makes the second world current again.
    const BattleWorld::Scope back(*first);
    EXPECT_EQ(SortieCostManager::Instance(), firstCost);
  }
  EXPECT_EQ(SortieCostManager::Instance(), secondCost);
  // The first world is not the newest here, so its entries go from the middle of the list and the
  // second stays current.
  first.reset();
  EXPECT_TRUE(second->IsCurrent());
  EXPECT_EQ(SortieCostManager::Instance(), secondCost);
  second.reset();
  EXPECT_NE(SortieCostManager::Instance(), secondCost);
}

TEST(BattleWorld, WorldsOnTwoThreadsShareNoRuleObject) {
  // The same seed in two worlds at once draws the same numbers: neither stream sees the other's.
  const auto draws = [](std::vector<int>& out) {
    BattleWorld world;
    GameRandom::Init(1234);
    for (int i = 0; i < 200; ++i) out.push_back(GameRandom::Range(0, 1 << 20));
  };
  // One run with no other world beside it gives the sequence that both threads must match.
  std::vector<int> alone;
  draws(alone);
  std::vector<int> a;
  std::vector<int> b;
  std::thread ta(draws, std::ref(a));
  std::thread tb(draws, std::ref(b));
  ta.join();
  tb.join();
  EXPECT_EQ(a, alone);
  EXPECT_EQ(b, alone);
}

}  // namespace
