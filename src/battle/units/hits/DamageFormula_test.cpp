#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/hits/HitTestSupport.h"
#include "battle/units/missiles/MissileManager.h"

namespace {

using hit_test::HitUnit;
using hit_test::MakeUnit;
using TalentDefine::ActivateTiming;
using TalentDefine::TriggerTiming;
using ValueType = TalentOption::ValueType;

class DamageFormulaTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a world that
  // did not load.
  void SetUp() override { ASSERT_TRUE(h.loaded); }
  hit_test::HitWorld h;
};

// Runs each row through one hit and compares life, after-damage values and fly text, so a wrong
// step in the formula shows up under the row's name.
TEST_F(DamageFormulaTest, AttackTable) {
  struct Case {
    const char* name;
    eDamageCalcType type;
    int power;
    int critical;
    // Percentages applied one after the other, before the critical.
    std::vector<int> entries;
    int blockerAttr;  // 0: the hit has no attribute
    int defense;
    int magicDefense;
    // The power passed to the after-damage talents, with entries and critical but without
    // attribute or defence.
    int shownP;
    int lost;
    FlyText::eSizeType size;
  };
  using S = FlyText::eSizeType;
  // The magic advantage row expects a rate of 1.5: 200 becomes 300, less magic defence 50 is 250,
  // and the physical defence of 999 must play no part. The row with entries goes 100, 110, 132,
  // 198 and then loses 30. The disadvantage row halves 100 to 50. In the float row 1.15 has no
  // exact binary form, so a product slightly under 115 would be cut to 114.
  const Case cases[] = {
      {"floor of a tenth", eDamageCalcType::Physical, 100, 0, {}, 0, 95, 0, 100, 10, S::M},
      {"critical", eDamageCalcType::Physical, 100, 150, {}, 0, 95, 0, 150, 55, S::Critical},
      {"magic advantage", eDamageCalcType::Magic, 200, 0, {}, 2, 999, 50, 200, 250, S::L},
      {"entries then critical", eDamageCalcType::Physical, 100, 150, {110, 120}, 0, 30, 0, 198, 168, S::Critical},
      {"float entry", eDamageCalcType::Ignore, 100, 0, {115}, 0, 0, 0, 115, 115, S::M},
      {"disadvantage", eDamageCalcType::Physical, 100, 0, {}, 3, 0, 0, 100, 50, S::S},
      {"ignore skips defence", eDamageCalcType::Ignore, 100, 0, {}, 0, 95, 95, 100, 100, S::M},
      {"normal attribute", eDamageCalcType::Magic, 100, 0, {}, 1, 0, 10, 100, 90, S::M},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto attacker = MakeUnit(eBattleObjectType::Player);
    // Enough life that no row kills the blocker, so the life lost equals the full damage.
    auto blocker = MakeUnit(eBattleObjectType::Enemy, 100000);
    attacker->hitType = c.type;
    attacker->SetStats(c.power, 0, 0);
    if (c.blockerAttr != 0) {
      // Both units get an attribute together, because the rate stays 1 when either one is null.
      attacker->attribute = h.Attr(1);
      blocker->attribute = h.Attr(c.blockerAttr);
    }
    blocker->SetStats(0, c.defense, c.magicDefense);
    const std::vector<int> entries = c.entries;
    attacker->AddTalentStandIn(TriggerTiming::Attack,
                               [entries](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* o) {
                                 if (t == ActivateTiming::BeforeCalcForAttacker) {
                                   for (int e : entries) o->AddList(ValueType::Damage, e);
                                 }
                               });
    // No row can yield -1, so this value surviving would mean that the after-damage timing never
    // ran.
    int afterPower = -1;
    int afterDamage = -1;
    attacker->AddTalentStandIn(TriggerTiming::Attack, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* o) {
      if (t != ActivateTiming::AfterDamageForAttacker) return;
      afterPower = o->GetData(ValueType::Power);
      afterDamage = o->GetData(ValueType::Damage);
    });
    DamageCalculater hit(attacker.get(), blocker.get(), nullptr, true);
    // The critical is set on the finished record and reaches the formula as the last percentage.
    hit.SetCritical(c.critical);
    hit.DamageAction(blocker.get(), c.power);
    EXPECT_EQ(blocker->Life(), 100000 - c.lost);
    EXPECT_EQ(afterPower, c.shownP);
    EXPECT_EQ(afterDamage, c.lost);
    const auto texts = h.NewTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, std::to_string(c.lost));
    EXPECT_EQ(texts[0].size, c.size);
    EXPECT_EQ(texts[0].type, FlyText::eType::Damage);
    EXPECT_EQ(texts[0].anim, FlyText::eAnimType::Up);
  }
}

// With no attribute and type Ignore, nothing reduces the power, so INT_MAX has to survive the
// percentage step and the trip through float. Critical 150 and 1000 push it past the int range,
// where wrapping would show a negative or small number.
TEST_F(DamageFormulaTest, HugeHitSaturatesInsteadOfWrapping) {
  for (const int critical : {0, 150, 1000}) {
    SCOPED_TRACE(critical);
    auto blocker = MakeUnit(eBattleObjectType::Player, 500);
    // The nullptr also selects the constructor that takes an attribute pointer, since it cannot
    // convert to an attribute id.
    DamageCalculater hit("cause", INT_MAX, nullptr, blocker.get(), eDamageCalcType::Ignore, true, 100);
    hit.SetCritical(critical);
    hit.DamageAction(blocker.get(), INT_MAX);
    EXPECT_EQ(blocker->Life(), 0);
    const auto texts = h.NewTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, std::to_string(INT_MAX));
    EXPECT_EQ(texts[0].anim, FlyText::eAnimType::Down);
  }
}

TEST_F(DamageFormulaTest, HealUnderScratchIsHalvedButNeverBelowOne) {
  struct Case {
    int heal;
    bool scratch;
    int healed;
  };
  // Half of 9 is cut to 4 and half of 2 is 1; half of 1 would be 0 and is raised to 1. The case
  // without Scratch keeps all 9.
  for (const Case c : {Case{9, true, 4}, Case{1, true, 1}, Case{9, false, 9}, Case{2, true, 1}}) {
    SCOPED_TRACE(c.heal);
    auto blocker = MakeUnit(eBattleObjectType::Player, 100);
    // Half-empty life leaves room for the largest heal, so the maximum cannot hide a wrong amount.
    blocker->SetLife(100, 50);
    blocker->scratch = c.scratch;
    // High defences on both sides would swallow the heal if the formula subtracted them.
    blocker->SetStats(0, 1000, 1000);
    DamageCalculater heal("cure", c.heal, nullptr, blocker.get(), eDamageCalcType::Heal, true, 100);
    // The return value is the power before halving, so it equals the requested heal even under
    // Scratch.
    EXPECT_EQ(heal.DamageAction(blocker.get(), c.heal), c.heal);
    EXPECT_EQ(blocker->Life(), 50 + c.healed);
    const auto texts = h.NewTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].type, FlyText::eType::Heal);
    EXPECT_EQ(texts[0].text, std::to_string(c.healed));
  }
}

TEST_F(DamageFormulaTest, DeadAndIndomitableBlockersAreLeftUntouched) {
  struct Case {
    bool dead;
    bool indomitable;
    bool ignoreAbility;
    bool touched;
  };
  // Ignoring abilities gets past indomitability but not past death, so only the last case is
  // touched.
  for (const Case c : {Case{true, false, false, false}, Case{true, false, true, false}, Case{false, true, false, false},
                       Case{false, true, true, true}}) {
    auto attacker = MakeUnit(eBattleObjectType::Player);
    auto blocker = MakeUnit(eBattleObjectType::Enemy, 100);
    if (c.dead) blocker->SetLife(100, 0);
    blocker->IsIndomitable = c.indomitable;
    // Block talents are registered after the early return, so a count of 0 shows that an untouched
    // blocker takes no part at all.
    int talents = 0;
    blocker->AddTalentStandIn(TriggerTiming::Block,
                              [&](ActivateTiming, BattleObject*, BattleObject*, TalentOption*) { ++talents; });
    DamageCalculater hit(attacker.get(), blocker.get(), nullptr, true);
    hit.SetIgnoreAbility(c.ignoreAbility);
    const int before = blocker->Life();
    hit.DamageAction(blocker.get(), 30);
    EXPECT_EQ(blocker->Life(), c.touched ? before - 30 : before);
    EXPECT_EQ(talents > 0, c.touched);
    EXPECT_EQ(h.NewTexts().size(), c.touched ? 1u : 0u);
  }
}

// The talent's 200 percent doubles 50 to 100. With abilities ignored the talent still runs once,
// but the blocker loses just the 50 from the formula.
TEST_F(DamageFormulaTest, IgnoreAbilityRunsBeforeDamageTalentsButKeepsTheFormulasDamage) {
  for (const bool ignore : {false, true}) {
    auto attacker = MakeUnit(eBattleObjectType::Player);
    auto blocker = MakeUnit(eBattleObjectType::Enemy, 1000);
    int ran = 0;
    attacker->AddTalentStandIn(TriggerTiming::Attack, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* o) {
      if (t != ActivateTiming::BeforeDamageForAttacker) return;
      ++ran;
      o->AddList(ValueType::Damage, 200);
    });
    DamageCalculater hit(attacker.get(), blocker.get(), nullptr, true);
    hit.SetIgnoreAbility(ignore);
    hit.DamageAction(blocker.get(), 50);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(blocker->Life(), ignore ? 950 : 900);
  }
}

// A hit of 60 on 40 life must report 60 to both timings, not the 40 that could be lost. The
// recorded order also proves that the after-damage timing comes before the destroy timing.
TEST_F(DamageFormulaTest, AKillRunsAfterDamageThenDestroyWithTheShownDamage) {
  auto attacker = MakeUnit(eBattleObjectType::Player);
  auto blocker = MakeUnit(eBattleObjectType::Enemy, 40);
  std::vector<std::pair<ActivateTiming, int>> seen;
  attacker->AddTalentStandIn(TriggerTiming::Attack, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption* o) {
    if (t == ActivateTiming::AfterDamageForAttacker || t == ActivateTiming::DestroyForAttacker) {
      seen.emplace_back(t, o->GetData(ValueType::Damage));
    }
  });
  DamageCalculater hit(attacker.get(), blocker.get(), nullptr, true);
  hit.DamageAction(blocker.get(), 60);
  EXPECT_TRUE(blocker->IsDead());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(ActivateTiming::AfterDamageForAttacker, 60));
  EXPECT_EQ(seen[1], std::make_pair(ActivateTiming::DestroyForAttacker, 60));
}

TEST_F(DamageFormulaTest, ReflectionSendsOneStraightCounterPerShot) {
  auto shooter = MakeUnit(eBattleObjectType::Enemy, 1000, "shooter");
  auto reflector = MakeUnit(eBattleObjectType::Player, 1000, "reflector");
  // Differs from the type of the hit below, so the counter can only be Physical if Reflect copies
  // the type of the original hit.
  reflector->hitType = eDamageCalcType::Magic;
  // Counts the reflector's own blocker timings, which ExecuteTalent skips while a hit is being
  // reflected.
  int reflectorOwnTimings = 0;
  reflector->AddTalentStandIn(TriggerTiming::Block, [&](ActivateTiming t, BattleObject*, BattleObject*, TalentOption*) {
    if (t == ActivateTiming::BeforeDamageForBlocker || t == ActivateTiming::AfterDamageForBlocker) {
      ++reflectorOwnTimings;
    }
  });
  cMissileData row;
  row.missileId = 12;
  row.speed = 50;
  // Not Straight, so the later check proves that Reflect changed the trajectory.
  row.trajectory = MissileTrajectory::Type::Arrow;
  auto context = std::make_shared<MissileAttackContext>(std::make_shared<MissileData>(row), 3);
  // The manager is a shared instance, so the test compares against the count before the shots
  // instead of assuming an empty list.
  const size_t before = MissileManager::Instance()->Missiles().size();
  // Two records share one context, as two hits of the same shot would. The first marks it
  // reflected, so the second is nullified without sending another missile.
  for (int shot = 0; shot < 2; ++shot) {
    DamageCalculater hit(shooter.get(), reflector.get(), nullptr, true);
    hit.SetHitType(eDamageCalcType::Physical);
    hit.SetMissileAttackContext(context);
    hit.SetDamageOrigin({4.f, 5.f, 0.f});
    // Set after construction, because Setup clears both the context and the reflection.
    hit.SetReflectionDamageProbability(50);
    hit.DamageAction(reflector.get(), 200);
    EXPECT_FALSE(hit.DrawDamage());
  }
  EXPECT_EQ(reflector->Life(), 1000);
  EXPECT_TRUE(h.NewTexts().empty());
  EXPECT_EQ(reflectorOwnTimings, 0);
  EXPECT_TRUE(context->IsReflected());
  const auto& missiles = MissileManager::Instance()->Missiles();
  ASSERT_EQ(missiles.size(), before + 1);
  const Missile& m = *missiles.back();
  EXPECT_EQ(m.Data()->missileTrajectory().TrajectoryType(), MissileTrajectory::Type::Straight);
  EXPECT_TRUE(m.IsReflectionMissile());
  EXPECT_EQ(m.gameObject()->name(), "Missile12");
  EXPECT_EQ(m.AttackContext()->CharacterResourceIndex(), 3);
  EXPECT_EQ(m.TargetObject(), shooter.get());
  // The missile is created with the reflector's own object type, so that is the group expected
  // here.
  EXPECT_EQ(m.TargetGroup(), eBattleObjectType::Player);
  EXPECT_FLOAT_EQ(m.ShotPos().x, 4.f);
  ASSERT_NE(m.LandAssaultBaseData(), nullptr);
  // Half of the 200 that was reflected, since the reflection value is 50 percent.
  EXPECT_EQ(m.LandAssaultBaseData()->Power(), 100);
  EXPECT_EQ(m.LandAssaultBaseData()->HitType(), eDamageCalcType::Physical);
  EXPECT_EQ(m.LandAssaultBaseData()->Attacker(), reflector.get());
  // The missile points at units that end with this test, while the manager lives on.
  MissileManager::Instance()->Clear();
}

TEST_F(DamageFormulaTest, ATokenThatReflectsSendsTheCounterFromItself) {
  auto shooter = MakeUnit(eBattleObjectType::Enemy, 1000, "shooter");
  auto unit = MakeUnit(eBattleObjectType::Player, 1000, "unit");
  auto token = MakeUnit(eBattleObjectType::Token, 1000, "token");
  // Set before the record is built, because this hit takes its power from the attacker instead of
  // an argument.
  shooter->SetStats(200, 0, 0);
  // Entrainment: token and unit both take the hit, so both reflect it; only the first counters.
  auto link = std::make_shared<EnchantTokenLink>();
  link->DamageType = eEnchantDamageType::Entrainment;
  link->Token = engine::Ref<BattleObject>(token.get());
  unit->SetEnchantToken(link);
  cMissileData row;
  row.missileId = 7;
  auto context = std::make_shared<MissileAttackContext>(std::make_shared<MissileData>(row), 0);
  auto hit = std::make_shared<DamageCalculater>(shooter.get(), unit.get(), nullptr, true);
  hit->SetMissileAttackContext(context);
  hit->SetReflectionDamageProbability(50);
  const size_t before = MissileManager::Instance()->Missiles().size();
  // The record has no effect and so no delay, which lets a single Action of the manager resolve
  // it. The token is struck first, marks the context and sends the counter; the unit then reflects
  // the same hit without one.
  DamageCalcManager::Instance()->Add(hit);
  DamageCalcManager::Instance()->Action();
  EXPECT_EQ(token->Life(), 1000);
  EXPECT_EQ(unit->Life(), 1000);
  EXPECT_TRUE(h.NewTexts().empty());
  const auto& missiles = MissileManager::Instance()->Missiles();
  ASSERT_EQ(missiles.size(), before + 1);
  const Missile& m = *missiles.back();
  // The reflector passed to Reflect is the token, not the record's blocker, so the counter must
  // name the token as its attacker.
  EXPECT_EQ(m.LandAssaultBaseData()->Attacker(), token.get());
  EXPECT_EQ(m.LandAssaultBaseData()->Power(), 100);
  EXPECT_EQ(m.TargetGroup(), eBattleObjectType::Token);
  EXPECT_EQ(m.TargetObject(), shooter.get());
  DamageCalcManager::Instance()->Clear();
  MissileManager::Instance()->Clear();
}

// Covers a hit without missile context, a shot that forbids counters and one already blasted. None
// may add a missile, yet the damage still has to drop to 0.
TEST_F(DamageFormulaTest, ReflectionWithoutCounterStillNullifies) {
  struct Case {
    bool context;
    bool canCounter;
    bool blasted;
  };
  for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    auto shooter = MakeUnit(eBattleObjectType::Enemy);
    auto reflector = MakeUnit(eBattleObjectType::Player, 1000);
    const size_t before = MissileManager::Instance()->Missiles().size();
    DamageCalculater hit(shooter.get(), reflector.get(), nullptr, true);
    if (c.context) {
      auto context = std::make_shared<MissileAttackContext>(std::make_shared<MissileData>(cMissileData{}), 0);
      context->SetCanCounter(c.canCounter);
      if (c.blasted) context->SetBlasted();
      hit.SetMissileAttackContext(context);
    }
    hit.SetReflectionDamageProbability(50);
    hit.DamageAction(reflector.get(), 200);
    EXPECT_EQ(reflector->Life(), 1000);
    EXPECT_EQ(MissileManager::Instance()->Missiles().size(), before);
  }
}

}  // namespace
