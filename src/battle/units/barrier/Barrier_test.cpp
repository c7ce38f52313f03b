/*
 * Checks the barrier's life arithmetic and absorption, then the down gauge from filling through
 * recovery to release. The Barrier instances are set up with a null owner, so these tests cover
 * the life count and not the visuals. The DownData tests share a fixture whose owner has 5000 max
 * life; the expected points follow from its percentages, and the size of the owner's buff list
 * shows which buffs are attached.
 */
#include "battle/units/barrier/Barrier.h"

#include <gtest/gtest.h>

#include <memory>

#include "account/battle/EnemyData.h"
#include "account/units/CharacterStatistics.h"
#include "battle/core/gauges/PointManagementObject.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/barrier/DownData.h"
#include "engine/testing/World.h"

namespace {

using battle_test::MakeObject;

std::shared_ptr<EnemyData> Stats(int life, int power, int defense) {
  cEnemyData row;
  row.id = 1;
  row.life = life;
  row.power = power;
  row.defense = defense;
  return std::make_shared<EnemyData>(std::make_shared<const cEnemyData>(row), 100);
}

class BarrierTest : public ::testing::Test {
 protected:
  engine::testing::World world;
};

TEST_F(BarrierTest, LifeComesFromTheActivatorsBaseStats) {
  auto activator = MakeObject(eBattleObjectType::Player);
  activator->Data = Stats(1000, 200, 55);
  // Power 200 at 150 percent gives 300, and defense 55 at 50 percent gives 27.5, cut to 27. The
  // cast 9 matches no enumerator and reaches the default branch, hence 0.
  struct Case {
    Barrier::Type type;
    int param;
    int life;
  } cases[] = {
      {Barrier::Type::Value, 77, 77},   {Barrier::Type::Life, 10, 100},          {Barrier::Type::Power, 150, 300},
      {Barrier::Type::Defense, 50, 27}, {static_cast<Barrier::Type>(9), 100, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Barrier::CalcLife(activator.get(), c.type, c.param), c.life) << static_cast<int>(c.type);
  }
  EXPECT_EQ(Barrier::CalcLife(nullptr, Barrier::Type::Power, 150), 0);
  // Value returns before the activator is looked at, so null is fine here but yields 0 for the
  // stat types.
  EXPECT_EQ(Barrier::CalcLife(nullptr, Barrier::Type::Value, 5), 5);
}

TEST_F(BarrierTest, AWeakerActivationIsIgnored) {
  auto activator = MakeObject(eBattleObjectType::Player);
  activator->Data = Stats(1000, 200, 0);
  Barrier barrier;
  barrier.Setup(nullptr);
  EXPECT_FALSE(barrier.IsActived());
  barrier.Activate(activator.get(), Barrier::Type::Power, 150);
  EXPECT_EQ(barrier.Life(), 300);
  barrier.Activate(nullptr, Barrier::Type::Value, 250);
  EXPECT_EQ(barrier.Life(), 300);
  // A tie is not rejected, but it stores the same 300.
  barrier.Activate(nullptr, Barrier::Type::Value, 300);
  EXPECT_EQ(barrier.Life(), 300);
  barrier.Activate(nullptr, Barrier::Type::Value, 400);
  EXPECT_EQ(barrier.Life(), 400);
  barrier.Deactivate();
  EXPECT_FALSE(barrier.IsActived());
}

TEST_F(BarrierTest, ABigHitEmptiesItAndCreditsOnlyWhatItAbsorbed) {
  auto attacker = MakeObject(eBattleObjectType::Enemy);
  attacker->Data = Stats(1000, 0, 0);
  Barrier barrier;
  barrier.Setup(nullptr);
  barrier.Activate(nullptr, Barrier::Type::Value, 20);
  barrier.Damage(500, attacker.get());
  EXPECT_EQ(barrier.Life(), 0);
  EXPECT_FALSE(barrier.IsActived());
  EXPECT_EQ(attacker->Data->Statistics()->GivenDamage, 20);
  barrier.Activate(nullptr, Barrier::Type::Value, 50);
  // A null attacker skips the statistics only; the life still drops from 50 to 20.
  barrier.Damage(30, nullptr);
  EXPECT_EQ(barrier.Life(), 20);
}

class DownDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner = MakeObject(eBattleObjectType::Enemy);
    // Max life has to be set before the down data, whose constructor turns the percentages into
    // points once.
    owner->SetLife(5000, 5000);
    owner->SetDownData(10, 20, 90, 30, 40);
    down = owner->GetDownData().get();
  }
  // Declared before the owner, so it is constructed first and destroyed last.
  engine::testing::World world;
  engine::Ref<battle_test::TestBattleObject> owner;
  DownData* down = nullptr;
};

TEST_F(DownDataTest, GaugeSizesArePercentsOfMaxLife) {
  // 10 percent of 5000 is 500 points to fill, and 20 percent is 1000 damage to recover.
  EXPECT_EQ(down->DownPointMax(), 500);
  EXPECT_EQ(down->RemoveDownDamage(), 1000);
  EXPECT_EQ(down->DownPoint()->BarType(), eBarType::Down);
  EXPECT_EQ(down->DownPoint()->Point(), 0);
  // The one buff is the permanent feeding buff added by the constructor.
  EXPECT_EQ(owner->BuffList().size(), 1u);
  down->AddDownPoint(250);
  EXPECT_EQ(down->GetDownPercent(), 50);
}

TEST_F(DownDataTest, AFullGaugeDownsUntilTheRecoveryDamage) {
  // The same hit fills the gauge and already counts toward recovery.
  down->AddDownPoint(600);
  down->AddDownDamage(600);
  ASSERT_TRUE(down->IsDown());
  EXPECT_EQ(down->GetDownPercent(), 100);
  // The feeding buff plus the down, defense and magic resist buffs.
  EXPECT_EQ(owner->BuffList().size(), 4u);
  EXPECT_EQ(down->DownDamageCounter(), 600);
  // While down the gauge is blocked, whatever the down buff's own time does.
  down->AddDownPoint(100);
  EXPECT_EQ(down->DownPoint()->Point(), 500);
  // 600 + 399 = 999 stays one short of the 1000 needed; the next point reaches it and ends the
  // down state.
  down->AddDownDamage(399);
  EXPECT_TRUE(down->IsDown());
  down->AddDownDamage(1);
  EXPECT_FALSE(down->IsDown());
  EXPECT_EQ(down->DownDamageCounter(), 0);
  EXPECT_EQ(down->DownPoint()->Point(), 0);
  EXPECT_EQ(owner->BuffList().size(), 1u);
  // Damage while not down is ignored.
  down->AddDownDamage(5000);
  EXPECT_EQ(down->DownDamageCounter(), 0);
}

TEST_F(DownDataTest, ANewGaugeReleasesTheOldOnesBuffs) {
  // The shared pointer keeps the old record alive after the owner replaces it, so its state can
  // still be read.
  const std::shared_ptr<DownData> old = owner->GetDownData();
  old->AddDownPoint(500);
  ASSERT_TRUE(old->IsDown());
  owner->SetDownData(10, 20, 90, 30, 40);
  EXPECT_FALSE(old->IsDown());
  EXPECT_EQ(owner->BuffList().size(), 1u);  // only the new gauge's feeding buff
  EXPECT_NE(owner->GetDownData(), old);
}

TEST_F(DownDataTest, ClearingReleasesBuffsButKeepsTheRecord) {
  down->AddDownPoint(500);
  ASSERT_TRUE(down->IsDown());
  owner->ClearDownData();
  EXPECT_FALSE(down->IsDown());
  // Clearing takes the feeding buff off too, unlike recovery, which leaves it in place.
  EXPECT_TRUE(owner->BuffList().empty());
  EXPECT_EQ(owner->GetDownData().get(), down);
  // With a null owner the constructor stops before making a gauge, so points are ignored and the
  // percentage is 0.
  DownData empty(nullptr, 10, 20, 90, 30, 40);
  empty.AddDownPoint(10);
  EXPECT_EQ(empty.GetDownPercent(), 0);
}

}  // namespace
