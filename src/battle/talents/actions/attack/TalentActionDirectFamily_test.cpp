/*
 * Runs the direct damage and heal actions, and the life, core and death actions beside them,
 * against real enemies and characters, then reads what they left behind. The hits and heals under
 * test end as records in DamageCalcManager, so those tests inspect the queue and never run the
 * damage pass, while the life, core and buff actions are checked on the changed object itself. A
 * second fixture drives the scripted death as a routine over several engine steps. The queue, the
 * candidates, the random state and the managers are shared singletons, which is why the fixtures
 * clear them and why many tests clear the queue between two runs.
 */
#include "battle/talents/actions/attack/TalentActionDirectFamily.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "account/battle/EnemyData.h"
#include "account/units/GameDataFactory.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/grid/GridTestSupport.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/buffs/BuffFixedDamage.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/cBuffTypeExpand.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "engine/testing/World.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;

using talents_test::Params;

// Builds an action the way the tests need it: no activation condition data, normal buff timing,
// single pattern. Too few parameters still give an object back, and only IsSetUp and the result of
// Execute tell that it is unusable.
template <class A>
std::shared_ptr<A> Make(int type, const std::vector<std::vector<int>>& params, RangeType range = RangeType::All,
                        TriggerTiming trigger = TriggerTiming::Attack) {
  auto action = std::make_shared<A>();
  action->Setup(type, Params(params), nullptr, trigger, BuffParamData::BuffTiming::Normal, range,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

// Sets the hit rate member from a subclass, so a test can tell an owner's own rate (70) from the
// fixed 100 of the ignoring variants.
class AimingCharacter : public chara_test::TestCharacter {
 public:
  void SetHitRate(int rate) { m_hitRate = rate; }
};

class TalentDirectActionTest : public ::testing::Test {
 protected:
  // The fixed seed makes each test draw the same random numbers on every run, whatever ran before
  // it.
  void SetUp() override {
    GameRandom::Init(99);
    owner = chars.Make();
    // Three enemies of life 1000 on the enemy manager, where the talent targets are found.
    for (int i = 0; i < 3; ++i) targets.push_back(grid_test::Foe({static_cast<float>(i), 0.f, 0.f}));
  }
  // These managers outlive the fixture, so buffs, candidates or records left here would be counted
  // by the next test.
  void TearDown() override {
    BuffManager::Instance()->Clear();
    grid_test::ClearCandidates();
    DamageCalcManager::Instance()->Clear();
  }
  // A null `by` means the fixture's owner, not a missing one. A test of an action without owner
  // has to call Execute itself.
  bool Run(TalentAction& action, BattleObject* guest = nullptr, BattleObject* by = nullptr) {
    return action.Execute(by != nullptr ? by : owner.get(), guest, nullptr, nullptr);
  }
  // Refers to the manager's own list, so the content changes with each run and each Clear; an
  // index taken before a Clear must not be used after it.
  const std::vector<std::shared_ptr<DamageCalculater>>& Queued() const {
    return DamageCalcManager::Instance()->AssaultDataList();
  }

  // The world is declared first and therefore destroyed last, after the references to the owner
  // and the enemies have been released.
  engine::testing::World world;
  chara_test::CharacterWorld chars;
  engine::Ref<chara_test::TestCharacter> owner;
  std::vector<engine::Ref<Enemy>> targets;
};

// The three lives differ so that a share of current life gives three amounts, while a share of
// maximum life, a plain value or a share of power gives the same amount three times.
TEST_F(TalentDirectActionTest, DirectAttacksQueueOneHitPerTargetWithTheirAmount) {
  targets[0]->LifePoint->SetPoint(400);
  targets[1]->LifePoint->SetPoint(1000);
  targets[2]->LifePoint->SetPoint(1);
  struct Case {
    const char* name;
    std::function<std::shared_ptr<TalentAction>()> make;
    std::vector<int> amounts;
  };
  // Each row builds its action through a function, so the action is made only when its turn comes.
  // The expected amounts follow the order of the targets.
  const Case cases[] = {
      {"rate of life",
       [] {
         return Make<TalentActionDirectAttackRate>(1024, {{100}, {1}, {0}});
       },
       {400, 1000, 1}},
      {"rate of max life",
       [] {
         // The fourth parameter set to 1 switches the reference to maximum life: 1000 for each
         // target, although their current lives are 400, 1000 and 1.
         return Make<TalentActionDirectAttackRate>(1024, {{100}, {1}, {0}, {1}});
       },
       {1000, 1000, 1000}},
      {"half of life",
       [] {
         // 50 percent of 400, 1000 and 1 is 200, 500 and 0: the half point is dropped by
         // whole-number division, and the record of amount 0 is queued all the same.
         return Make<TalentActionDirectAttackRateIgnoreAbility>(1115, {{50}, {1}, {0}});
       },
       {200, 500, 0}},
      {"actual",
       [] {
         return Make<TalentActionDirectAttackActual>(1025, {{77}, {2}, {0}});
       },
       {77, 77, 77}},
      {"power",
       [] {
         // The owner's power is 200, so 150 percent gives 300; the row below takes 10 percent of
         // it and gets 20.
         return Make<TalentActionDirectAttackPower>(1101, {{150}, {2}, {0}});
       },
       {300, 300, 300}},
      {"power ignoring",
       [] {
         return Make<TalentActionDirectAttackPowerIgnoreAbility>(1117, {{10}, {3}, {0}});
       },
       {20, 20, 20}},
  };
  for (const Case& c : cases) {
    // Records pile up across runs, so without this the second row would find six of them.
    DamageCalcManager::Instance()->Clear();
    ASSERT_TRUE(Run(*c.make())) << c.name;
    // This has to be an ASSERT, because the loop below indexes three records.
    ASSERT_EQ(Queued().size(), 3u) << c.name;
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Queued()[i]->Power(), c.amounts[i]) << c.name << " " << i;
      EXPECT_EQ(Queued()[i]->Blocker(), targets[i].get()) << c.name;
      // The record carries a cause name in place of an attacker, even though the action has an
      // owner; the owner only supplies power or hit rate.
      EXPECT_EQ(Queued()[i]->Attacker(), nullptr) << c.name;
      EXPECT_EQ(Queued()[i]->AttackerName(), TalentActionDirectAttackBase::CauseName) << c.name;
      EXPECT_EQ(Queued()[i]->Attribute(), nullptr) << c.name;
      EXPECT_TRUE(Queued()[i]->DrawDamage()) << c.name;
    }
  }
}

// Both variants get the same parameters, owner and targets, so each difference found in the
// records comes from the class alone.
TEST_F(TalentDirectActionTest, PlainAndIgnoreAbilityVariantsDifferInHitRateAvoidanceAndReach) {
  targets[1]->EnableActingInvincible();  // its collider goes off with it
  auto aiming = BattleObject::CreateBase<AimingCharacter>(chars.Data(), "");
  aiming->SetHitRate(70);
  // The second parameter holds two values: 2 becomes the hit type and 15 the ignore-avoidance of
  // the record.
  auto plain = Make<TalentActionDirectAttackActual>(1025, {{10}, {2, 15}, {0}});
  Run(*plain, nullptr, aiming.get());
  ASSERT_EQ(Queued().size(), 2u);  // the invincible one is left out
  EXPECT_EQ(Queued()[0]->HitType(), eDamageCalcType::Magic);
  EXPECT_EQ(Queued()[0]->HitRate(), 70);
  EXPECT_EQ(Queued()[0]->IgnoreAvoidance(), 15);
  EXPECT_FALSE(Queued()[0]->IgnoreAbility());
  EXPECT_FALSE(plain->IsIgnoreAbility());

  DamageCalcManager::Instance()->Clear();
  auto ignoring = Make<TalentActionDirectAttackActualIgnoreAbility>(1116, {{10}, {2, 15}, {0}});
  EXPECT_TRUE(ignoring->IsIgnoreAbility());
  // The flag has to reach the activation condition too, not only the action, so both are asked.
  EXPECT_TRUE(ignoring->ActivateCondition()->IsIgnoreAbility());
  Run(*ignoring, nullptr, aiming.get());
  ASSERT_EQ(Queued().size(), 3u);
  // The invincible enemy takes its normal place in the list, between the other two, and is not
  // appended at the end.
  EXPECT_EQ(Queued()[1]->Blocker(), targets[1].get());
  EXPECT_EQ(Queued()[0]->HitRate(), 100);
  // The 15 given in the parameters is dropped here: this variant sets the ability switch of the
  // record and leaves the avoidance value at 0.
  EXPECT_EQ(Queued()[0]->IgnoreAvoidance(), 0);
  EXPECT_TRUE(Queued()[0]->IgnoreAbility());

  // Without owner the plain hit rate is 100, and the power variants hit nobody.
  DamageCalcManager::Instance()->Clear();
  // Calls Execute directly because Run would put the fixture's owner in place of the null one.
  plain->Execute(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(Queued().front()->HitRate(), 100);
  DamageCalcManager::Instance()->Clear();
  // A share of power has no value without an owner, so no record is made at all, which differs
  // from queuing hits of amount 0.
  Make<TalentActionDirectAttackPower>(1101, {{100}, {1}, {0}})->Execute(nullptr, nullptr, nullptr, nullptr);
  Make<TalentActionDirectAttackPowerIgnoreAbility>(1117, {{100}, {1}, {0}})->Execute(nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(TalentDirectActionTest, DirectAttacksNeedThreeParametersAndAnEmptyListQueuesNothing) {
  auto few = Make<TalentActionDirectAttackActual>(1025, {{10}, {1}});
  // Two parameters where three are required: the setup is refused, and Execute then returns false
  // without queuing.
  EXPECT_FALSE(few->IsSetUp());
  EXPECT_FALSE(Run(*few));
  grid_test::ClearCandidates();
  // Execute returns true although nobody was hit, so its result says that the action ran and not
  // that it found a target.
  EXPECT_TRUE(Run(*Make<TalentActionDirectAttackActual>(1025, {{10}, {1}, {0}})));
  EXPECT_TRUE(Queued().empty());
  // The guest alone for a guest range.
  Run(*Make<TalentActionDirectAttackActual>(1025, {{10}, {1}, {0}}, RangeType::Guest), targets[2].get());
  // The candidates are still cleared at this point, so the single record shows that a guest range
  // takes the guest passed in.
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0]->Blocker(), targets[2].get());
}

// The heal on attack gets a chance of 100, so a failed draw cannot be the reason for the empty
// queue. The guest is passed to all three actions because that one has a guest range.
TEST_F(TalentDirectActionTest, ATrialRunQueuesNoHitOrHeal) {
  std::vector<std::shared_ptr<TalentAction>> actions = {
      Make<TalentActionDirectAttackActual>(1025, {{10}, {1}, {0}}),
      Make<TalentActionDirectHeal>(1026, {{10}, {0}, {0}}),
      Make<TalentActionAttackRateHeal>(1064, {{10}, {100}}, RangeType::Guest),
  };
  for (const auto& action : actions) {
    action->SetTempMode(true);
    Run(*action, targets[0].get());
  }
  EXPECT_TRUE(Queued().empty());
}

// The third enemy gets a maximum life of 3000 so that the two possible references give different
// heals: 10 percent of the owner's 1000 is 100, 10 percent of its own is 300.
TEST_F(TalentDirectActionTest, DirectHealSkipsHealBannedCharactersAndTakesItsReference) {
  targets[1]->Status.SetValid(CharacterStatus::Type::HealBan);
  targets[1]->Status.Update();
  targets[2]->LifePoint->SetMaxPoint(3000);
  // Life share of the owner (max life 1000): the same for every object.
  Run(*Make<TalentActionDirectHeal>(1026, {{10}, {1}, {0}}));
  ASSERT_EQ(Queued().size(), 2u);
  EXPECT_EQ(Queued()[0]->Blocker(), targets[0].get());
  EXPECT_EQ(Queued()[1]->Blocker(), targets[2].get());
  for (const auto& heal : Queued()) {
    EXPECT_EQ(heal->Power(), 100);
    EXPECT_EQ(heal->HitType(), eDamageCalcType::Heal);
    EXPECT_EQ(heal->HitRate(), 100);
    EXPECT_EQ(heal->AttackerName(), TalentActionDirectHeal::CauseName);
  }
  // The healed object as reference.
  DamageCalcManager::Instance()->Clear();
  // The third parameter moves the reference from the owner (0) to the healed object (1).
  Run(*Make<TalentActionDirectHeal>(1026, {{10}, {1}, {1}}));
  ASSERT_EQ(Queued().size(), 2u);
  // Index 1 is the third enemy, since the heal-banned one left no record.
  EXPECT_EQ(Queued()[1]->Power(), 300);
}

TEST_F(TalentDirectActionTest, DirectHealValueByReferenceType) {
  // The unit data of the test characters: power 200, defence 50; a buff on the battle value does not count.
  owner->AddParamBuff(BuffParamData::BuffTarget::Power, BuffParamData::BuffType::Actual, true, 1000);
  // The tick lets the buff reach the battle value before the heal is computed. If that value were
  // read, the power row would give 40 percent of 1200, which is 480, and not 80.
  owner->Tick();
  struct Case {
    int referenceType;
    int expected;
  };
  // With an amount of 40, type 0 gives the value itself and types 1 to 3 give 40 percent of 1000,
  // 200 and 50. Numbers outside the enum, such as 4 and -1, give 0.
  for (const Case c : {Case{0, 40}, Case{1, 400}, Case{2, 80}, Case{3, 20}, Case{4, 0}, Case{-1, 0}}) {
    auto heal = Make<TalentActionDirectHeal>(1026, {{40}, {c.referenceType}, {0}});
    EXPECT_EQ(heal->CalcValue(owner.get(), targets[0].get(), 40), c.expected) << c.referenceType;
  }
  EXPECT_EQ(TalentActionDirectHeal::CalcRateValue(33, 10), 3);
  // Rounding goes toward zero on both sides: 3.3 becomes 3 and -3.3 becomes -3, where rounding
  // down would give -4.
  EXPECT_EQ(TalentActionDirectHeal::CalcRateValue(-33, 10), -3);
}

TEST_F(TalentDirectActionTest, AttackRateHealDrawsOnceAndHealsTheTargetsShare) {
  struct Case {
    int chance;
    size_t heals;
  };
  // Both ends of the chance leave no room for luck, so the number of heals is certain.
  for (const Case c : {Case{100, 1}, Case{0, 0}}) {
    DamageCalcManager::Instance()->Clear();
    auto heal = Make<TalentActionAttackRateHeal>(1064, {{25}, {c.chance}}, RangeType::Guest);
    const auto before = GameRandom::GetState();
    Run(*heal, targets[0].get());
    // The random state must move even at a chance of 100 or 0. Skipping the draw in the certain
    // cases would shift the numbers that later draws get.
    EXPECT_NE(GameRandom::GetState(), before);
    ASSERT_EQ(Queued().size(), c.heals) << c.chance;
    if (c.heals == 0) continue;
    // 25 percent of the target's maximum life of 1000.
    EXPECT_EQ(Queued()[0]->Power(), 250);
    EXPECT_EQ(Queued()[0]->AttackerName(), TalentActionAttackRateHeal::CauseName);
    EXPECT_EQ(Queued()[0]->HitType(), eDamageCalcType::Heal);
  }
  // A heal-banned target and no target: a draw, no heal.
  DamageCalcManager::Instance()->Clear();
  targets[1]->Status.SetValid(CharacterStatus::Type::HealBan);
  targets[1]->Status.Update();
  Run(*Make<TalentActionAttackRateHeal>(1064, {{25}, {100}}, RangeType::Guest), targets[1].get());
  Run(*Make<TalentActionAttackRateHeal>(1064, {{25}, {100}}, RangeType::Guest), nullptr);
  EXPECT_TRUE(Queued().empty());
}

// At a chance of 50 a single run proves little, so twelve runs are checked for the rule that the
// targets share one outcome.
TEST_F(TalentDirectActionTest, FixedDamageIsAllOrNoneOnOneDraw) {
  for (int run = 0; run < 12; ++run) {
    // Buffs of the run before would otherwise be counted as a success of this one.
    for (auto& t : targets) t->ClearBuffList();
    const auto before = GameRandom::GetState();
    Run(*Make<TalentActionFixedDamage>(1126, {{30}, {50}, {1}, {90}}));
    // Exactly one draw, whatever the outcome.
    const auto after = GameRandom::GetState();
    // Replays one draw from the saved state and expects to land where the action did. Putting the
    // later state back lets the next run go on from there even when this check fails.
    GameRandom::SetState(before);
    GameRandom::Range(0, 100);
    EXPECT_EQ(GameRandom::GetState(), after);
    GameRandom::SetState(after);
    size_t withBuff = 0;
    for (auto& t : targets) {
      bool fixed = false;
      bool healBan = false;
      for (const auto& buff : t->BuffList()) {
        if (auto f = std::dynamic_pointer_cast<BuffFixedDamage>(buff)) {
          fixed = true;
          EXPECT_EQ(f->TerminalTime(), 90);
        }
        // The heal ban is recognised by its shared buff data, while the fixed damage is recognised
        // by its class.
        if (buff->BuffData() == cBuffTypeExpand::GetBuffData(eBuffType::HealBan)) healBan = true;
      }
      EXPECT_EQ(fixed, healBan);
      withBuff += fixed ? 1 : 0;
    }
    // One or two buffed enemies out of three would mean that each target had a draw of its own.
    EXPECT_TRUE(withBuff == 0 || withBuff == targets.size()) << run;
  }
}

TEST_F(TalentDirectActionTest, FixedDamageWithoutHealBanAndWithAPermanentBuffUndone) {
  // With the third and fourth parameters left out there is no heal ban, hence exactly one buff on
  // each enemy, and no duration is given.
  auto fixed = Make<TalentActionFixedDamage>(1126, {{30}, {100}});
  Run(*fixed);
  for (auto& t : targets) {
    ASSERT_EQ(t->BuffList().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<BuffFixedDamage>(t->BuffList()[0]), nullptr);
  }
  // The action remembers what it gave to each target, so one call takes the buff from all three.
  fixed->Deactivate();
  for (auto& t : targets) EXPECT_TRUE(t->BuffList().empty());
}

TEST_F(TalentDirectActionTest, ChangeHpSetsTheShareOfMaxLife) {
  struct Case {
    int rate;
    int life;
    bool dead;
  };
  for (const Case c : {Case{0, 0, true}, Case{100, 1000, false}, Case{35, 350, false}}) {
    // A fresh unit for each row, because the first row leaves its unit dead. Starting from 500
    // lets the action lower the life (0, 35) as well as raise it (100).
    auto unit = chars.Make();
    unit->LifePoint->SetPoint(500);
    Run(*Make<TalentActionChangeHP>(1105, {{c.rate}}, RangeType::Guest), unit.get());
    EXPECT_EQ(unit->Life(), c.life) << c.rate;
    EXPECT_EQ(unit->IsDead(), c.dead) << c.rate;
  }
}

TEST_F(TalentDirectActionTest, HealCoreLifeHealsOrHurtsTheCore) {
  GameSystem::Instance()->SetCoreLife(10);
  // Leaves 5 of 10, so the heal of 2 has room to show; the second action then takes 3 from 7.
  GameSystem::Instance()->DamageCoreLife(5);
  Run(*Make<TalentActionHealCoreLife>(1034, {{2}}, RangeType::Owner, TriggerTiming::Passive));
  EXPECT_EQ(GameSystem::Instance()->CoreLife(), 7);
  Run(*Make<TalentActionHealCoreLife>(1034, {{-3}}, RangeType::Owner, TriggerTiming::Passive));
  EXPECT_EQ(GameSystem::Instance()->CoreLife(), 4);
}

TEST_F(TalentDirectActionTest, TimingsOfTheFamily) {
  using TT = TriggerTiming;
  using AT = ActivateTiming;
  struct Case {
    std::function<std::shared_ptr<TalentAction>(TT)> make;
    TT trigger;
    AT expected;
  };
  // Each maker takes the trigger as its argument, since the activate timing follows from the
  // trigger passed to Setup.
  auto direct = [](TT t) { return Make<TalentActionDirectAttackActual>(1025, {{1}, {1}, {0}}, RangeType::All, t); };
  auto heal = [](TT t) { return Make<TalentActionDirectHeal>(1026, {{1}, {1}, {0}}, RangeType::All, t); };
  auto rateHeal = [](TT t) { return Make<TalentActionAttackRateHeal>(1064, {{1}, {1}}, RangeType::Guest, t); };
  auto hp = [](TT t) { return Make<TalentActionChangeHP>(1105, {{1}}, RangeType::Guest, t); };
  auto core = [](TT t) { return Make<TalentActionHealCoreLife>(1034, {{1}}, RangeType::Owner, t); };
  // Rows that expect GetBaseActivateTiming cover triggers for which the class has no answer of its
  // own. The heal on attack replaces the passive and manual triggers by Attack, so those rows
  // expect the attacker's timing, while Block gives None.
  const Case cases[] = {
      {direct, TT::Attack, AT::AfterDamageForAttacker},
      {direct, TT::Critical, AT::AfterDamageForAttacker},
      {direct, TT::Block, AT::AfterDamageForBlocker},
      {direct, TT::Lost, AT::Instant},
      {direct, TT::EntryPoint, AT::Instant},
      {direct, TT::SummonMatchAtter, AT::Instant},
      {direct, TT::Passive, TalentDefine::GetBaseActivateTiming(TT::Passive)},
      {heal, TT::BackAttack, AT::AfterDamageForAttacker},
      {heal, TT::Dead, AT::Instant},
      {rateHeal, TT::Passive, AT::AfterDamageForAttacker},
      {rateHeal, TT::Manual, AT::AfterDamageForAttacker},
      {rateHeal, TT::Block, AT::None},
      {hp, TT::Attack, AT::AttackEnd},
      {hp, TT::Block, TalentDefine::GetBaseActivateTiming(TT::Block)},
      {core, TT::Evacuate, AT::Instant},
      {core, TT::Lost, AT::Instant},
      {core, TT::Attack, TalentDefine::GetBaseActivateTiming(TT::Attack)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.make(c.trigger)->ActivateTiming(), c.expected) << static_cast<int>(c.trigger);
  }
  EXPECT_EQ(Make<TalentActionDirectAttackRate>(1024, {{1}, {1}, {33}})->ExtraEffectIndex(), 33);
  EXPECT_FALSE(Make<TalentActionDirectAttackRate>(1024, {{1}, {1}, {33}})->IsConditionCheck());
}

// The numbers are the talent types stored in data, so a number that leads to another class would
// change what existing talents do.
TEST_F(TalentDirectActionTest, TheFactoryMakesEachClass) {
  const std::pair<int, const char*> cases[] = {
      {1024, "TalentActionDirectAttackRate"},
      {1025, "TalentActionDirectAttackActual"},
      {1101, "TalentActionDirectAttackPower"},
      {1115, "TalentActionDirectAttackRateIgnoreAbility"},
      {1116, "TalentActionDirectAttackActualIgnoreAbility"},
      {1117, "TalentActionDirectAttackPowerIgnoreAbility"},
      {1026, "TalentActionDirectHeal"},
      {1064, "TalentActionAttackRateHeal"},
      {1126, "TalentActionFixedDamage"},
      {1105, "TalentActionChangeHP"},
      {1034, "TalentActionHealCoreLife"},
      {1059, "TalentActionDeath"},
      {1007, "TalentActionLifeLink"},
  };
  for (const auto& [type, name] : cases) {
    auto action = TalentDefine::GetTalentAction(type);
    ASSERT_NE(action, nullptr) << type;
    EXPECT_STREQ(action->ClassName(), name);
  }
  // The fixed damage must stay a status buff action, because it relies on that base for giving and
  // undoing its buffs.
  EXPECT_NE(dynamic_cast<TalentActionAddStatusBuff*>(TalentDefine::GetTalentAction(1126).get()), nullptr);
}

// Has no behaviour of its own; it only gives the death routine an object to run on.
class DeathRoutineHost : public engine::Behaviour {};

// The death routine of an enemy on the enemy manager.
class TalentDeathActionTest : public ::testing::Test {
 protected:
  // The record carries entry id 12, which the tests later use to find the enemy again.
  void SetUp() override {
    GameDataFactory::Instance()->Init();
    auto data = std::make_shared<EnemyData>(std::make_shared<cEnemyData>(chars.row), 100);
    record = std::make_shared<CreateElementEnemyData>(data, std::vector<cMapPointData1>{{}, {}}, false, 12, 2, false, 0, 0.f,
                                                      0, false, "", true, false, -1, std::vector<int>{});
  }
  void TearDown() override { EnemyManager::Instance()->Clear(); }

  engine::testing::World world;
  chara_test::CharacterWorld chars;
  std::shared_ptr<CreateElementEnemyData> record;
};

TEST_F(TalentDeathActionTest, TheDeathRoutinePlaysTheLossAndRemovesTheEnemy) {
  engine::Ref<Enemy> enemy = EnemyManager::Instance()->AddBattleObject(record);
  ASSERT_NE(enemy, nullptr);
  ASSERT_EQ(enemy->EntryId, 12);
  auto effects = std::make_shared<cEffectDataTable>();
  cEffectData row;
  // The effect name has to equal the one in TalentActionDeath, or the routine finds no row to
  // play.
  row.id = 71;
  row.effectId = 71;
  row.effect = "ef_10012";
  effects->table = {row};
  GameDataFactory::Instance()->EffectInfoTable = effects;
  auto particles = engine::GameObject::Create("Particles")->AddComponent<ParticleResourceLoader>();
  auto death = Make<TalentActionDeath>(1059, {}, RangeType::Owner, TriggerTiming::Passive);
  // Set by hand because ActExecute, which normally stores the id, is not called here.
  death->m_targetEntryId = 12;
  auto host = engine::GameObject::Create("host")->AddComponent<DeathRoutineHost>();
  auto handle = host->StartRoutine(death->ExecuteFunction(nullptr));
  // The limit of 300 steps turns a routine that never ends into a failed test.
  ASSERT_TRUE(world.StepUntil([&] { return !handle.IsRunning(); }, 300));
  EXPECT_EQ(EnemyManager::Instance()->GetObjectByEntryId(12), nullptr);
  // The death effect (a placeholder: no template is loaded) was placed.
  EXPECT_EQ(particles->GetEffectCanvas()->childCount(), 1);
  // The table belongs to a singleton and would otherwise stay in place for later tests.
  GameDataFactory::Instance()->EffectInfoTable = nullptr;

  // Gone already: the routine ends at once.
  auto again = host->StartRoutine(death->ExecuteFunction(nullptr));
  world.Step(1);
  EXPECT_FALSE(again.IsRunning());
}

TEST_F(TalentDeathActionTest, ExecutingStoresTheEntryIdOfOwnerOrGuest) {
  auto owner = chars.Make();
  auto guest = chars.Make();
  owner->EntryId = 3;
  guest->EntryId = 4;
  // The event list is shared; emptying it first makes the final count of 2 belong to the two runs
  // below.
  GameSystem::Instance()->ClearMainPhaseEvent();
  auto byOwner = std::shared_ptr<TalentAction>(TalentDefine::GetTalentAction(1059));
  byOwner->Setup(1059, {}, nullptr, TriggerTiming::Passive, BuffParamData::BuffTiming::Normal, RangeType::Owner,
                 eSimultaneousPattern::Single, 0.f, 0);
  byOwner->Execute(owner.get(), guest.get(), nullptr, nullptr);
  EXPECT_EQ(static_cast<TalentActionDeath&>(*byOwner).m_targetEntryId, 3);
  auto byGuest = std::shared_ptr<TalentAction>(TalentDefine::GetTalentAction(1059));
  byGuest->Setup(1059, {}, nullptr, TriggerTiming::Passive, BuffParamData::BuffTiming::Normal, RangeType::Guest,
                 eSimultaneousPattern::Single, 0.f, 0);
  byGuest->Execute(owner.get(), guest.get(), nullptr, nullptr);
  EXPECT_EQ(static_cast<TalentActionDeath&>(*byGuest).m_targetEntryId, 4);
  // Executing only stores the id and registers one main phase event for each action; the death
  // itself is left to the routine.
  EXPECT_EQ(GameSystem::Instance()->GetMainPhaseEvent().size(), 2u);
}

}  // namespace
