/*
 * Checks the life arithmetic of battle objects: damage, healing, life changes, take-over shares,
 * the critical roll and the status clamps. Units come from one fixture helper with a chosen
 * maximum and current life, and the tests then compare return values, remaining life, deaths and
 * destroy credits. The larger tests run tables of cases, each on newly made units so that no case
 * inherits life or counts from the one before.
 */
#include <gtest/gtest.h>

#include "battle/hud/flytext/FlyTextTestSupport.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/objects/BattleObject.h"

namespace {

using battle_test::MakeObject;
using battle_test::TestBattleObject;
using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;

class BattleObjectLifeTest : public ::testing::Test {
 protected:
  engine::Ref<TestBattleObject> Unit(int maxLife, int life, eBattleObjectType type = eBattleObjectType::Player) {
    auto b = MakeObject(type);
    b->SetLife(maxLife, life);
    return b;
  }
  // Counts the Destroy talents the object runs as an attacker.
  static int* CountDestroys(TestBattleObject& attacker) {
    auto counter = std::make_shared<int>(0);
    attacker.AddTalentStandIn(TriggerTiming::Destroy,
                              [counter](ActivateTiming, BattleObject*, BattleObject*, TalentOption*) { ++*counter; });
    return counter.get();
  }
  // GoogleTest builds the fixture anew for each test, so no test sees another's world.
  engine::testing::World w;
};

TEST_F(BattleObjectLifeTest, DamageReturnsTheExcessAndKillsAtZero) {
  struct Case {
    int damage;
    int life;
    int returned;
    int lifeAfter;
    int deaths;
    int destroyCount;
  };
  // Exactly lethal damage, 50 on 50, kills with no excess. Damage of 0 or less comes back
  // unchanged and touches nothing.
  for (const Case c : {Case{80, 50, 30, 0, 1, 1}, Case{30, 50, 0, 20, 0, 0}, Case{50, 50, 0, 0, 1, 1},
                       Case{0, 50, 0, 50, 0, 0}, Case{-5, 50, -5, 50, 0, 0}}) {
    SCOPED_TRACE(c.damage);
    auto target = Unit(100, c.life, eBattleObjectType::Enemy);
    auto attacker = Unit(100, 100);
    EXPECT_EQ(target->Damage(c.damage, attacker.get(), false), c.returned);
    EXPECT_EQ(target->Life(), c.lifeAfter);
    EXPECT_EQ(target->deaths, c.deaths);
    EXPECT_EQ(attacker->DestroyCount, c.destroyCount);
  }
}

TEST_F(BattleObjectLifeTest, ImmortalAndIndomitableKeepOneLife) {
  struct Case {
    bool immortal;
    bool indomitable;
    bool ignoreAbility;
    int lifeAfter;
    int destroyCount;
  };
  // The second and fourth rows differ in outcome: ignoring abilities breaks through indomitable,
  // but not through immortal.
  for (const Case c : {Case{true, false, false, 1, 0}, Case{true, false, true, 1, 0}, Case{false, true, false, 1, 0},
                       Case{false, true, true, 0, 1}}) {
    auto target = Unit(100, 50, eBattleObjectType::Enemy);
    target->IsImmortal = c.immortal;
    target->IsIndomitable = c.indomitable;
    auto attacker = Unit(100, 100);
    int* destroys = CountDestroys(*attacker);
    // The excess is 80 - 50 = 30 in every row, because it is taken from the life before the hit,
    // whether or not the target survives.
    EXPECT_EQ(target->Damage(80, attacker.get(), c.ignoreAbility), 30);
    EXPECT_EQ(target->Life(), c.lifeAfter);
    EXPECT_EQ(attacker->DestroyCount, c.destroyCount);
    // The count and the Destroy talent belong to the same branch, so they must agree.
    EXPECT_EQ(*destroys, c.destroyCount);
    EXPECT_EQ(target->deaths, c.lifeAfter == 0 ? 1 : 0);
  }
}

TEST_F(BattleObjectLifeTest, ChangeLifeSetsAPercentAndKillsEvenTheImmortal) {
  auto b = Unit(200, 200);
  b->ChangeLife(25);
  EXPECT_EQ(b->Life(), 50);
  // 150 percent of 200 would be 300; the result is held at the maximum.
  b->ChangeLife(150);
  EXPECT_EQ(b->Life(), 200);
  b->IsImmortal = true;
  b->ChangeLife(0);
  EXPECT_EQ(b->Life(), 0);
  EXPECT_EQ(b->deaths, 1);
  b->ChangeLife(0);
  EXPECT_EQ(b->deaths, 1);  // an object dies once
}

TEST_F(BattleObjectLifeTest, HealRaisesToTheLimitAndNeverLowers) {
  struct Case {
    int maxLife;
    int life;
    int healing;
    std::optional<int> limit;  // none: no healer
    int lifeAfter;
  };
  // The fourth row has a cap of 100 + 10 = 110, below the current 130: the heal must leave life
  // there, not pull it down to the cap.
  for (const Case c : {Case{100, 90, 50, std::nullopt, 100}, Case{100, 90, 50, 30, 130}, Case{100, 130, 50, 0, 130},
                       Case{100, 130, 50, 10, 130}, Case{100, 100, 50, std::nullopt, 100}, Case{100, 90, 0, 30, 90},
                       Case{100, 90, -10, 30, 90}}) {
    SCOPED_TRACE(testing::Message() << c.life << "+" << c.healing << " limit " << c.limit.value_or(-1));
    auto b = Unit(c.maxLife, c.life);
    // Stays null when the case has no limit, which covers healing without a healer.
    engine::Ref<TestBattleObject> healer;
    if (c.limit) {
      healer = Unit(100, 100);
      auto data = std::make_shared<AttackData>(healer.get(), nullptr);
      data->SetHealingLimit(*c.limit);
      healer->SetAttackSetup(data);
    }
    b->Heal(c.healing, healer.get());
    EXPECT_EQ(b->Life(), c.lifeAfter);
  }
}

TEST_F(BattleObjectLifeTest, LifePercent) {
  // A maximum of 0 must give 0 rather than divide by it.
  EXPECT_EQ(Unit(0, 0)->LifePercent(), 0);
  EXPECT_EQ(Unit(100, 150)->LifePercent(), 100);
  EXPECT_EQ(Unit(300, 100)->LifePercent(), 33);
}

TEST_F(BattleObjectLifeTest, TakeOverSharesByRatioThenAppearanceOrder) {
  flytext_test::CacheTemplates();
  auto self = Unit(1000, 1000);
  auto a = Unit(1000, 1000);
  auto b = Unit(1000, 1000);
  // The owner registered first gets the higher index, so the result shows that the index, not
  // registration, breaks the tie.
  a->AppIndex = 5;
  b->AppIndex = 2;
  self->AddDamageTakeOverChara(a, 30, eDamageCalcType::None);
  self->AddDamageTakeOverChara(b, 30, eDamageCalcType::None);
  // b goes first and takes 30 of 100, then a takes 30 percent of the remaining 70, which is 21; 49
  // stay with self.
  EXPECT_EQ(self->DamageTakeOver(100, eDamageCalcType::Physical, FlyText::eSizeType::M), 49);
  EXPECT_EQ(b->Life(), 970);
  EXPECT_EQ(a->Life(), 979);
  // Each owner shows what it took.
  EXPECT_EQ(a->FlyTextStockCount() + (a->FlyTextIntervalCounter() == 0 ? 1 : 0), 1);
}

TEST_F(BattleObjectLifeTest, TakeOverSkipsWrongTypesAndReplacesRatios) {
  auto self = Unit(1000, 1000);
  auto a = Unit(1000, 1000);
  self->AddDamageTakeOverChara(a, 10, eDamageCalcType::Magic);
  // Had the ratios stacked, the Magic hit below would leave 45 instead of 50.
  self->AddDamageTakeOverChara(a, 50, eDamageCalcType::Magic);
  ASSERT_EQ(self->TakeOvers().size(), 1u);
  EXPECT_EQ(self->DamageTakeOver(100, eDamageCalcType::Physical, FlyText::eSizeType::S), 100);
  EXPECT_EQ(self->DamageTakeOver(100, eDamageCalcType::Magic, FlyText::eSizeType::S), 50);
  EXPECT_EQ(a->Life(), 950);
}

TEST_F(BattleObjectLifeTest, TakeOverNeverCreditsADestroy) {
  auto self = Unit(1000, 1000);
  auto a = Unit(10, 10);
  // The share of 50 is more than the 10 life of a, so the take-over kills it.
  self->AddDamageTakeOverChara(a, 50, eDamageCalcType::None);
  self->DamageTakeOver(100, eDamageCalcType::Physical, FlyText::eSizeType::S);
  EXPECT_EQ(a->Life(), 0);
  EXPECT_EQ(a->deaths, 1);
  EXPECT_EQ(self->DestroyCount, 0);
}

TEST_F(BattleObjectLifeTest, CriticalRollDrawsFromTheBattleStream) {
  auto b = Unit(10, 10);
  // The two extremes make the outcome independent of the number drawn.
  b->m_critical = 100;
  EXPECT_TRUE(b->EvaluateCritical());
  b->m_critical = 0;
  EXPECT_FALSE(b->EvaluateCritical());
}

TEST_F(BattleObjectLifeTest, StatusClamps) {
  EXPECT_EQ(BattleObject::ClampStatusParam(10, 100), 50);
  EXPECT_EQ(BattleObject::ClampStatusParam(2000, 100), 1000);
  EXPECT_EQ(BattleObject::ClampStatusParam(300, 100), 300);
  // The overload with explicit bounds: 5 is cut to the upper bound 3.
  EXPECT_EQ(BattleObject::ClampStatusParam(5, 0, 3), 3);
}

}  // namespace
