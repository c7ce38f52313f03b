/*
 * Runs the hit talent actions one by one on an owner and a target unit and checks what each leaves
 * behind: values in the TalentOption, entries in the damage queue, changes on a unit, or a laid
 * damage field. Make builds and sets up an action, Run executes it with default units, and Added
 * repeats it on fresh options to measure a chance. Random draws, queued damage, buffs, fields and
 * data tables sit in shared singletons, so the fixture seeds the generator before each test and
 * clears the managers after it. The damage field tests extend that fixture with a one-row data
 * table they edit in place.
 */
#include "battle/talents/actions/hits/TalentActionHitFamily.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "account/units/GameDataFactory.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/grid/GridTestSupport.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/barrier/DownData.h"
#include "battle/units/buffs/BuffDamageTakeOver.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/fields/DamageFieldManager.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/hits/HitTestSupport.h"
#include "battle/units/targeting/AttackData.h"
#include "engine/testing/World.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using VT = TalentOption::ValueType;
using hit_test::MakeUnit;

using talents_test::Params;

// Each inner vector is one parameter with its values: {{20}, {50}} is two parameters of one value
// each, while {{7, 1250, 300}} is one parameter holding three values. The defaults give an
// unconditional passive action aimed at the guest, so a test names only what it varies.
template <class A>
std::shared_ptr<A> Make(const std::vector<std::vector<int>>& params, RangeType range = RangeType::Guest,
                        TriggerTiming trigger = TriggerTiming::Passive,
                        std::shared_ptr<InvokingCondition> condition = nullptr) {
  auto action = std::make_shared<A>();
  action->Setup(1, Params(params), std::move(condition), trigger, BuffParamData::BuffTiming::Normal, range,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

class TalentHitActionTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running. The fixed seed makes chance-based
  // counts the same in each run, which the "some but not all" and range checks rely on.
  void SetUp() override {
    ASSERT_TRUE(h.loaded);
    GameRandom::Init(5);
    owner = MakeUnit(eBattleObjectType::Player, 1000, "owner");
    target = MakeUnit(eBattleObjectType::Enemy, 1000, "target");
  }
  // The managers outlive the fixture, so leftovers would be seen by the next test; the drain test,
  // for one, expects exactly one queued entry. This runs before the unit members are destroyed, so
  // queued entries that name those units are dropped first.
  void TearDown() override {
    DamageFieldManager::Instance()->Clear();
    DamageCalcManager::Instance()->Clear();
    BuffManager::Instance()->Clear();
    grid_test::ClearCandidates();
  }
  // A null guest or attacker is replaced by the fixture's unit, so this helper cannot stand for
  // "no guest" or "no owner". Tests of those cases call Execute directly.
  bool Run(TalentAction& action, TalentOption* option, BattleObject* guest = nullptr, BattleObject* by = nullptr) {
    return action.Execute(by != nullptr ? by : owner.get(), guest != nullptr ? guest : target.get(), option, nullptr);
  }
  // How often in n runs the action added to the option's list of that key.
  template <class A>
  int Added(int n, const std::vector<std::vector<int>>& params, VT key, std::function<void(TalentOption&)> prime = {}) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
      // A new option for each run keeps earlier additions out of the list, so the sum below counts
      // additions and not a growing total.
      TalentOption option;
      if (prime) prime(option);
      Run(*Make<A>(params), &option);
      count += static_cast<int>(option.GetListData(key).size());
    }
    return count;
  }
  // Refers to the manager's live list, so a size read after a second Run already includes what
  // that run queued.
  const std::vector<std::shared_ptr<DamageCalculater>>& Queued() const {
    return DamageCalcManager::Instance()->AssaultDataList();
  }

  // Declared ahead of the units, so by member order it is constructed before them and destroyed
  // after them.
  hit_test::HitWorld h;
  engine::Ref<hit_test::HitUnit> owner;
  engine::Ref<hit_test::HitUnit> target;
};

// The first parameter is the rate, the second its chance in percent. Without a chance the rate is
// added in each run, so {{20}} gives 50 additions in 50 runs, the same as {{20}, {100}}.
TEST_F(TalentHitActionTest, DamageRatesAddOnTheirChance) {
  struct Case {
    std::vector<std::vector<int>> params;
    int expected;  // additions in 50 runs; -1: some but not all
  };
  const Case cases[] = {{{{20}}, 50}, {{{20}, {0}}, 0}, {{{20}, {100}}, 50}, {{{20}, {50}}, -1}};
  for (const Case& c : cases) {
    for (int which = 0; which < 2; ++which) {
      // Both classes must behave alike here and write to the same Damage list; the index in the
      // failure message tells them apart, 0 for up and 1 for cut.
      const int n = which == 0 ? Added<TalentActionDamageUp>(50, c.params, VT::Damage)
                               : Added<TalentActionDamageCut>(50, c.params, VT::Damage);
      if (c.expected >= 0) {
        EXPECT_EQ(n, c.expected) << which;
      } else {
        EXPECT_GT(n, 0) << which;
        EXPECT_LT(n, 50) << which;
      }
    }
  }
  TalentOption option;
  // A negative rate goes into the list with its sign, neither clamped nor dropped.
  Run(*Make<TalentActionDamageUp>({{-30}}), &option);
  EXPECT_EQ(option.GetListData(VT::Damage), (std::vector<int>{-30}));
  // No option: nothing to add to, no crash.
  EXPECT_TRUE(Run(*Make<TalentActionDamageUp>({{20}}), nullptr));
}

// The first parameter is the hit type to add and the second its chance in percent; the type goes
// into the list as the plain number.
TEST_F(TalentHitActionTest, ChangeHitTypeAddsTheTypeOnItsChance) {
  EXPECT_EQ(Added<TalentActionChangeHitType>(20, {{2}, {100}}, VT::HitType), 20);
  EXPECT_EQ(Added<TalentActionChangeHitType>(20, {{2}, {0}}, VT::HitType), 0);
  TalentOption option;
  Run(*Make<TalentActionChangeHitType>({{3}, {100}}), &option);
  EXPECT_EQ(option.GetListData(VT::HitType), (std::vector<int>{3}));
}

// The chance is the avoidance less the ignore value: 30 - 10 = 20 percent, and 30 - 40 falls below
// zero, so nothing is avoided. A negative ignore value is no subtraction but switches avoidance
// off, otherwise 30 and -1 would give 31 percent.
TEST_F(TalentHitActionTest, AvoidanceChanceIsLoweredByIgnoreAvoidance) {
  struct Case {
    int avoidance;
    int ignore;
    int low;   // avoided in 1000 runs, at least
    int high;  // and at most
  };
  // For 20 percent the mean is 200 of 1000 with a standard deviation of about 13, so the bounds of
  // 140 and 260 leave more than four deviations on either side. The certain cases use equal bounds
  // to demand an exact count.
  const Case cases[] = {
      {30, 10, 140, 260},    // 20 percent
      {30, 40, 0, 0},        // never
      {30, -1, 0, 0},        // an unavoidable attack
      {100, 0, 1000, 1000},  // always
  };
  for (const Case& c : cases) {
    const int n = Added<TalentActionAvoidance>(1000, {{c.avoidance}}, VT::Avoidance,
                                               [&](TalentOption& o) { o.Set(VT::IgnoreAvoidance, c.ignore); });
    EXPECT_GE(n, c.low) << c.avoidance << " " << c.ignore;
    EXPECT_LE(n, c.high) << c.avoidance << " " << c.ignore;
  }
  // A negative ignore-avoidance draws nothing; any other draws once.
  TalentOption unavoidable;
  unavoidable.Set(VT::IgnoreAvoidance, -1);
  // Comparing generator states shows whether a number was drawn, which the outcome alone cannot.
  // The same snapshot serves both checks, because the first run must leave the state as it was.
  auto state = GameRandom::GetState();
  Run(*Make<TalentActionAvoidance>({{30}}), &unavoidable);
  EXPECT_EQ(GameRandom::GetState(), state);
  TalentOption plain;
  Run(*Make<TalentActionAvoidance>({{10}}), &plain);
  EXPECT_NE(GameRandom::GetState(), state);
}

// Values add up while they are zero or more: 10 and 15 give 25. A negative value replaces the sum,
// so 10 then -1 gives -1 and not 9, and later values no longer change it: -2 then 5 stays -2.
TEST_F(TalentHitActionTest, IgnoreAvoidanceAddsUpUntilANegativeValueLocksIt) {
  struct Case {
    std::vector<int> talents;
    int expected;
  };
  const Case cases[] = {{{10, 15}, 25}, {{10, -1}, -1}, {{10, -1, 15}, -1}, {{-2, 5}, -2}, {{}, 0}};
  for (const Case& c : cases) {
    TalentOption option;
    // Each value is an action of its own, all run on the same option, as when several talents act
    // on one attack. The order matters because of the lock.
    for (int value : c.talents) Run(*Make<TalentActionIgnoreAvoidance>({{value}}), &option);
    EXPECT_EQ(option.GetData(VT::IgnoreAvoidance), c.expected);
  }
  // Without parameters it adds 0.
  TalentOption option;
  option.Set(VT::IgnoreAvoidance, 4);
  Run(*Make<TalentActionIgnoreAvoidance>({}), &option);
  EXPECT_EQ(option.GetData(VT::IgnoreAvoidance), 4);
}

TEST_F(TalentHitActionTest, CriticalRaisesTheOwnersAttackCritical) {
  // The critical value is kept in the owner's attack data and not in an option, so the data has to
  // be there first and the runs can pass a null option.
  owner->SetAttackSetup(std::make_shared<AttackData>());
  Run(*Make<TalentActionCritical>({{30}}), nullptr);
  EXPECT_EQ(owner->AttackData()->Critical(), 30);
  // The higher value wins and values do not add up: after 30, a 20 leaves 30, and the 80 further
  // down replaces it.
  Run(*Make<TalentActionCritical>({{20}}), nullptr);  // a lower value is not taken
  EXPECT_EQ(owner->AttackData()->Critical(), 30);
  Run(*Make<TalentActionCritical>({{80}, {0}}), nullptr);  // its chance failed
  EXPECT_EQ(owner->AttackData()->Critical(), 30);
  Run(*Make<TalentActionCritical>({{80}, {100}, {4}}), nullptr);  // not a character: no extra motion
  EXPECT_EQ(owner->AttackData()->Critical(), 80);
  // With no owner there is nothing to raise, yet Execute still reports true.
  EXPECT_TRUE(Make<TalentActionCritical>({{80}})->Execute(nullptr, nullptr, nullptr, nullptr));
}

// The heal is a percentage of the Damage value in the option, with the fraction dropped: 50
// percent of 301 is 150.5, queued as 150.
TEST_F(TalentHitActionTest, DrainHealsTheShareOfTheDamageOnItsChance) {
  TalentOption option;
  option.Set(VT::Damage, 301);
  // The owner is passed as guest too, so attacker and target are the same unit and the heal is
  // expected on it.
  Run(*Make<TalentActionDamageDrain>({{50}, {100}}), &option, owner.get());
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0]->Power(), 150);
  EXPECT_EQ(Queued()[0]->Blocker(), owner.get());
  EXPECT_EQ(Queued()[0]->HitType(), eDamageCalcType::Heal);
  EXPECT_EQ(Queued()[0]->AttackerName(), TalentActionDamageDrain::CauseName);
  EXPECT_EQ(Queued()[0]->HitRate(), 100);
  // With a chance of 0 the queue keeps only the entry of the first run.
  Run(*Make<TalentActionDamageDrain>({{50}, {0}}), &option, owner.get());
  EXPECT_EQ(Queued().size(), 1u);
}

// The share is taken from the option's Power, where the drain reads Damage: 50 percent of 301
// gives 150 again. The entry has the guest as its blocker, so the damage goes back to the unit
// that struck.
TEST_F(TalentHitActionTest, ReflectionSendsTheShareOfThePowerBack) {
  TalentOption option;
  option.Set(VT::Power, 301);
  Run(*Make<TalentActionDamageReflection>({{50}}), &option);
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0]->Power(), 150);
  EXPECT_EQ(Queued()[0]->Blocker(), target.get());
  EXPECT_EQ(Queued()[0]->HitType(), eDamageCalcType::Ignore);
  EXPECT_EQ(Queued()[0]->AttackerName(), TalentActionDamageReflection::CauseName);
  // No target: nothing.
  Make<TalentActionDamageReflection>({{50}})->Execute(owner.get(), nullptr, &option, nullptr);
  EXPECT_EQ(Queued().size(), 1u);
}

// The first action fills the target's down gauge with the damage and the second works off the down
// state. Both read the same Damage value from the option.
TEST_F(TalentHitActionTest, BlockActionsFeedTheDownGauge) {
  TalentOption option;
  option.Set(VT::Damage, 60);
  // Without down data both do nothing.
  Run(*Make<TalentActionBlockDownPoint>({}), &option);
  Run(*Make<TalentActionBlockDownDamage>({}), &option);
  // Gauge and recovery of a tenth of the life (100) each.
  target->SetDownData(10, 10, 90, 0, 0);
  ASSERT_NE(target->GetDownData(), nullptr);
  // The gauge holds 100, a tenth of the 1000 life. The first 60 leaves it short, the second brings
  // it to 120 and the unit goes down.
  Run(*Make<TalentActionBlockDownPoint>({}), &option);
  EXPECT_FALSE(target->GetDownData()->IsDown());
  Run(*Make<TalentActionBlockDownPoint>({}), &option);
  EXPECT_TRUE(target->GetDownData()->IsDown());
  // Recovery needs 100 as well, so the first 60 leaves the unit down and the second, 120 in all,
  // gets it up again.
  Run(*Make<TalentActionBlockDownDamage>({}), &option);
  EXPECT_TRUE(target->GetDownData()->IsDown());
  Run(*Make<TalentActionBlockDownDamage>({}), &option);
  EXPECT_FALSE(target->GetDownData()->IsDown());
}

// The action puts its own activation condition on the guest's attack data, and the check compares
// pointers, so an equal copy would not pass. The action is kept in a variable because Deactivate
// has to be called on the instance that ran.
TEST_F(TalentHitActionTest, HateSetsAndUndoesTheTargetsHateCondition) {
  target->SetAttackSetup(std::make_shared<AttackData>());
  auto condition = talents_test::Condition({talents_test::Row(eTalentCondType::HpRate, {50}, {">"})});
  auto hate = Make<TalentActionHate>({}, RangeType::Guest, TriggerTiming::Passive, condition);
  Run(*hate, nullptr);
  EXPECT_EQ(target->AttackData()->HateInvokingCondition(), hate->ActivateCondition());
  hate->Deactivate();
  EXPECT_EQ(target->AttackData()->HateInvokingCondition(), nullptr);
}

// The four parameters are shape, range, angle and breadth in that order. The range data lands on
// the owner although the action was made with the Guest range.
TEST_F(TalentHitActionTest, SpecialRangeGivesTheOwnerARange) {
  Run(*Make<TalentActionSpecialRange>({{static_cast<int>(eRangeShape::Rect)}, {300}, {45}, {80}}), nullptr);
  ASSERT_NE(owner->GetSpecialRangeData(), nullptr);
  EXPECT_EQ(owner->GetSpecialRangeData()->Shape(), eRangeShape::Rect);
  EXPECT_EQ(owner->GetSpecialRangeData()->Range(), 300);
  EXPECT_EQ(owner->GetSpecialRangeData()->Angle(), 45);
  EXPECT_EQ(owner->GetSpecialRangeData()->Breadth(), 80);
}

// Checks which activation timing each class derives from its trigger. None marks a trigger the
// class does not react to. The same class can change sides with the trigger: the damage rise works
// for the attacker when passive and for the blocker on Block.
TEST_F(TalentHitActionTest, TimingsOfTheFamily) {
  using TT = TriggerTiming;
  using AT = ActivateTiming;
  struct Case {
    std::function<std::shared_ptr<TalentAction>(TT)> make;
    TT trigger;
    AT expected;
  };
  // Takes a null shared_ptr only to learn the action class from its type; the pointer is never
  // dereferenced. The returned function builds a new action for each trigger, with two parameters
  // of 1 as filler.
  auto of = [](auto sample) {
    using A = typename decltype(sample)::element_type;
    return [](TT t) -> std::shared_ptr<TalentAction> { return Make<A>({{1}, {1}}, RangeType::Guest, t); };
  };
  const auto up = of(std::shared_ptr<TalentActionDamageUp>());
  const auto cut = of(std::shared_ptr<TalentActionDamageCut>());
  const auto hitType = of(std::shared_ptr<TalentActionChangeHitType>());
  const auto avoid = of(std::shared_ptr<TalentActionAvoidance>());
  const auto ignore = of(std::shared_ptr<TalentActionIgnoreAvoidance>());
  const auto critical = of(std::shared_ptr<TalentActionCritical>());
  const auto match = of(std::shared_ptr<TalentActionChangeMatchAtterBuff>());
  const auto drain = of(std::shared_ptr<TalentActionDamageDrain>());
  const auto reflect = of(std::shared_ptr<TalentActionDamageReflection>());
  const auto down = of(std::shared_ptr<TalentActionBlockDownPoint>());
  const auto field = of(std::shared_ptr<TalentActionDamageField>());
  // The damage field rows show both paths: Passive and Summon lay the field at once, while Attack
  // keeps the base timing, which is asked for by call so that the row follows any change to it.
  const Case cases[] = {
      {up, TT::Passive, AT::BeforeCalcForAttacker},
      {up, TT::Block, AT::BeforeCalcForBlocker},
      {up, TT::Dead, AT::None},
      {cut, TT::Passive, AT::BeforeDamageForBlocker},
      {cut, TT::Critical, AT::BeforeDamageForAttacker},
      {hitType, TT::Manual, AT::PreCalcForAttacker},
      {hitType, TT::Block, AT::None},
      {avoid, TT::Passive, AT::PreCalcForBlocker},
      {avoid, TT::Attack, AT::None},
      {ignore, TT::Critical, AT::PreCalcForAttacker},
      {ignore, TT::BackAttack, AT::None},
      {critical, TT::Passive, AT::AttackMotionStart},
      {critical, TT::BackAttack, AT::AttackMotionStart},
      {critical, TT::Critical, AT::None},
      {match, TT::Passive, AT::MatchAtter},
      {match, TT::Manual, AT::None},
      {drain, TT::Passive, AT::AfterDamageForAttacker},
      {drain, TT::Block, AT::None},
      {reflect, TT::Passive, AT::AfterDamageForBlocker},
      {down, TT::Manual, AT::AfterDamageForBlocker},
      {field, TT::Passive, AT::Instant},
      {field, TT::Summon, AT::Instant},
      {field, TT::Attack, TalentDefine::GetBaseActivateTiming(TT::Attack)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.make(c.trigger)->ActivateTiming(), c.expected) << static_cast<int>(c.trigger);
  }
}

// Pins the numeric talent types to their classes, since data rows choose an action by number
// alone.
TEST_F(TalentHitActionTest, TheFactoryMakesEachClass) {
  const std::pair<int, const char*> cases[] = {
      {1004, "TalentActionHate"},
      {1009, "TalentActionDamageUp"},
      {1010, "TalentActionDamageCut"},
      {1011, "TalentActionDamageDrain"},
      {1012, "TalentActionDamageReflection"},
      {1030, "TalentActionChangeHitType"},
      {1033, "TalentActionDamageField"},
      {1065, "TalentActionBlockDownPoint"},
      {1066, "TalentActionBlockDownDamage"},
      {1079, "TalentActionAvoidance"},
      {1083, "TalentActionChangeMatchAtterBuff"},
      {1086, "TalentActionCritical"},
      {1107, "TalentActionSpecialRange"},
      {1119, "TalentActionIgnoreAvoidance"},
      {1123, "TalentActionDamageTakeOver"},
      {1118, "TalentActionExchangePointAttr"},
  };
  for (const auto& [type, name] : cases) {
    auto action = TalentDefine::GetTalentAction(type);
    // Stops the test here, because the next line calls through the pointer.
    ASSERT_NE(action, nullptr) << type;
    EXPECT_STREQ(action->ClassName(), name);
  }
}

// Buffs go on characters only.
TEST(TalentTakeOverActionTest, DamageTakeOverBuffsTheTargetForTheOwner) {
  // Uses its own worlds instead of the hit fixture, whose units are not characters.
  engine::testing::World world;
  chara_test::CharacterWorld chars;
  auto owner = chars.Make();
  auto target = chars.Make();
  // The parameters are ratio, damage type and duration: 40 percent, type 2, which the check below
  // reads as Magic, and a terminal time of 90.
  Make<TalentActionDamageTakeOver>({{40}, {2}, {90}})->Execute(owner.get(), target.get(), nullptr, nullptr);
  ASSERT_EQ(target->BuffList().size(), 1u);
  auto buff = std::dynamic_pointer_cast<BuffDamageTakeOver>(target->BuffList()[0]);
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(buff->TakeOverData().m_parent.get(), owner.get());
  EXPECT_EQ(buff->TakeOverData().m_ratio, 40);
  EXPECT_EQ(buff->TakeOverData().m_type, eDamageCalcType::Magic);
  EXPECT_EQ(buff->TerminalTime(), 90);
  // There is no fixture TearDown here, so the test clears the shared manager itself while both
  // characters still exist.
  BuffManager::Instance()->Clear();
}

// The first parameter is the new attribute, the second an optional limit. Points that already
// match are passed over and do not use up the limit: with attribute 4 and limit 1, one of the two
// lacking points changes.
TEST_F(TalentHitActionTest, ExchangePointAttrChangesPointsLackingTheAttributeUpToItsLimit) {
  struct Case {
    std::vector<std::vector<int>> params;
    int changed;
  };
  // Five points, three of which already have attribute 4.
  for (const Case& c : {Case{{{4}, {2}}, 2}, Case{{{4}}, 2}, Case{{{4}, {1}}, 1}, Case{{{7}}, 5}}) {
    std::vector<std::shared_ptr<SummonPoint>> points;
    SummonPointManager::PointTable table;
    for (int attr : {4, 1, 4, 2, 4}) {
      points.push_back(
          std::make_shared<SummonPoint>(eSummonPointType::Near, engine::Vector3{1.f, 2.f, 0.f}, std::vector<int>{attr}));
      // Ids run from 1 to 5, since the size is read after the point was added, and they double as
      // the table keys.
      points.back()->m_id = static_cast<int>(points.size());
      table.emplace(points.back()->m_id, points.back());
    }
    // Points and manager are built anew for each case, so changes made by one case do not shift
    // the counts of the next.
    auto manager = std::make_shared<SummonPointManager>();
    manager->AddPoint(nullptr, std::move(table));
    GameSystem::Instance()->SetSummonPointManager(manager);
    talents_test::LogCapture log;
    auto action = Make<TalentActionExchangePointAttr>(c.params, RangeType::All);
    Run(*action, nullptr);
    int nowMatching = 0;
    for (const auto& point : points) nowMatching += point->IsMatchAtter(c.params[0][0]) ? 1 : 0;
    // Three of the five points start with attribute 4 and none with 7. For {{4}, {1}}, four points
    // match afterwards, and 4 - 3 leaves the one change.
    const int before = c.params[0][0] == 4 ? 3 : 0;
    EXPECT_EQ(nowMatching - before, c.changed);
    // No effect row for 30016 here: each change logs it and goes on.
    EXPECT_TRUE(log.Contains("TalentActionPlayEffect Effect Data not found. id:30016"));
  }
  auto action = Make<TalentActionExchangePointAttr>({{4}}, RangeType::All);
  EXPECT_EQ(action->ExtraEffectIndex(), 30016);
  EXPECT_EQ(action->ExtraResourceTypes(),
            (std::vector<TalentDefine::ExtraResourceType>{TalentDefine::ExtraResourceType::AllAttrSummonPoint}));
  // GameSystem is shared by the tests, so the manager set in the loop is taken out again.
  GameSystem::Instance()->SetSummonPointManager(nullptr);
}

class TalentDamageFieldActionTest : public TalentHitActionTest {
 protected:
  // The base set-up comes first, since it makes the units. The row's range is Owner, which yields
  // a field only when there is an owner; tests that lay one without an owner change the range
  // first.
  void SetUp() override {
    TalentHitActionTest::SetUp();
    cDamageFieldData row;
    row.damageFieldId = 7;
    row.shape = eRangeShape::Circle;
    row.attackRange = 100;
    row.posX = 640;
    row.posY = 360;
    row.range = static_cast<int>(RangeType::Owner);
    row.hitType = static_cast<int>(eDamageCalcType::Physical);
    m_table = std::make_shared<cDamageFieldDataTable>();
    m_table->table = {row};
    GameDataFactory::Instance()->DamageFieldTable = m_table;
  }
  // The factory holds the same table object, so an edit made through this reference is what the
  // next action reads.
  cDamageFieldData& Row() { return m_table->table[0]; }
  std::shared_ptr<cDamageFieldDataTable> m_table;
  // Hands both units on as given, so null really means none here, unlike in Run. A field counts as
  // laid only if the manager's list has grown; otherwise the result is null and not an older
  // field.
  engine::Ref<DamageField> Lay(const std::vector<std::vector<int>>& params, BattleObject* by, BattleObject* guest,
                               TalentOption* option = nullptr) {
    const size_t before = DamageFieldManager::Instance()->DamageFields().size();
    Make<TalentActionDamageField>(params)->Execute(by, guest, option, nullptr);
    const auto& fields = DamageFieldManager::Instance()->DamageFields();
    return fields.size() > before ? fields.back() : nullptr;
  }
};

TEST_F(TalentDamageFieldActionTest, PlacedOnTheGuestThePointTheOwnerOrTheRecord) {
  owner->SetPosition({1.f, 2.f, 0.f}, false);
  target->SetPosition({-4.f, 0.5f, 0.f}, false);
  struct Case {
    std::vector<std::vector<int>> params;
    bool withOwner;
    bool withGuest;
    engine::Vector3 expected;
  };
  // The rows go down the order of preference: the guest wins even when a point is given, then the
  // point, then the owner, then the record. The point is in hundredths, so 1250 and 300 become
  // 12.5 and 3. In the third row the y value is missing, so the point does not count and the
  // owner's position is used.
  const Case cases[] = {
      {{{7, 1250, 300}}, true, true, {-4.f, 0.5f, 0.f}},
      {{{7, 1250, 300}}, true, false, {12.5f, 3.f, 0.f}},
      {{{7, 1250}}, true, false, {1.f, 2.f, 0.f}},
      {{{7}}, false, false, {0.f, 0.f, 0.f}},  // (640, 360) on a 1280 x 720 map: its centre
  };
  // A map without a loaded layout is the size of the canvas, 1280 x 720.
  GameSystem::Instance()->SetMapManager(std::make_shared<MapManager>());
  // The last case has no owner, and with the range Owner it would lay no field at all.
  Row().range = static_cast<int>(RangeType::All);  // a side without owner
  for (const Case& c : cases) {
    auto field = Lay(c.params, c.withOwner ? owner.get() : nullptr, c.withGuest ? target.get() : nullptr);
    ASSERT_NE(field, nullptr);
    const engine::Vector3 at = field->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, c.expected.x);
    EXPECT_FLOAT_EQ(at.y, c.expected.y);
  }
}

TEST_F(TalentDamageFieldActionTest, SideByTheRecordsRange) {
  struct Case {
    RangeType range;
    bool withOwner;
    eBattleObjectType side;  // None: no field
  };
  // Without an owner the sides are seen from the enemy's view: FriendAll gives a field for Enemy
  // and EnemyAll one for Player. The range Owner takes the side of the owner and has none to take
  // when there is no owner.
  const Case cases[] = {
      {RangeType::FriendAll, false, eBattleObjectType::Enemy}, {RangeType::EnemyAll, false, eBattleObjectType::Player},
      {RangeType::All, false, eBattleObjectType::Character},   {RangeType::Owner, true, eBattleObjectType::Player},
      {RangeType::Owner, false, eBattleObjectType::None},
  };
  for (const Case& c : cases) {
    Row().range = static_cast<int>(c.range);
    auto field = Lay({{7}}, c.withOwner ? owner.get() : nullptr, nullptr);
    if (c.side == eBattleObjectType::None) {
      EXPECT_EQ(field, nullptr);
      continue;
    }
    ASSERT_NE(field, nullptr) << static_cast<int>(c.range);
    EXPECT_EQ(field->TargetGroup(), c.side) << static_cast<int>(c.range);
  }
  talents_test::LogCapture log;
  // Only row 7 exists, so id 8 lays nothing and is logged.
  EXPECT_EQ(Lay({{8}}, owner.get(), nullptr), nullptr);
  EXPECT_TRUE(log.Contains("no damage field 8"));
}

// The owner's 200 is the base unless the hit was reflected; then it is the guest's 100, reduced by
// the owner's own defence for the hit type. The damage rate is applied last, so 50 percent of 200
// gives 100.
TEST_F(TalentDamageFieldActionTest, PowerIsFixedOrAShareOfTheOwnerOrOfAReflectedGuest) {
  owner->SetStats(200, 95, 30);
  target->SetStats(100, 0, 0);
  EXPECT_EQ(TalentActionDamageField::FieldPower(Row(), owner.get(), target.get(), false, 200), 200);
  Row().damageRate = 50;
  EXPECT_EQ(TalentActionDamageField::FieldPower(Row(), owner.get(), target.get(), false, 200), 100);
  // Reflected: 100 less the defence 95 is below a tenth, so the tenth (10) is the base.
  EXPECT_EQ(TalentActionDamageField::FieldPower(Row(), owner.get(), target.get(), true, 200), 5);
  // For magic the owner's 30 brings the guest's 100 down to 70, and half of that is 35.
  Row().hitType = static_cast<int>(eDamageCalcType::Magic);
  EXPECT_EQ(TalentActionDamageField::FieldPower(Row(), owner.get(), target.get(), true, 200), 35);
  // This hit type skips the defence, so half of the full 100 remains.
  Row().hitType = static_cast<int>(eDamageCalcType::Ignore);
  EXPECT_EQ(TalentActionDamageField::FieldPower(Row(), owner.get(), target.get(), true, 200), 50);
  // A fixed value beats the rate, the hit type and the reflection alike.
  Row().damageFixed = 12;
  EXPECT_EQ(TalentActionDamageField::FieldPower(Row(), owner.get(), target.get(), true, 200), 12);

  // The laid field carries it, with the record's hit type.
  TalentOption option;
  // This option value is what makes the action treat the hit as reflected.
  option.Set(VT::ReflectMissile, 1);
  // Back to 0, so that the rate of 50 still in the row applies again and the laid field repeats
  // the 5 worked out above.
  Row().damageFixed = 0;
  Row().hitType = static_cast<int>(eDamageCalcType::Physical);
  auto field = Lay({{7}}, owner.get(), target.get(), &option);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->AssaultBaseData()->Power(), 5);
  EXPECT_EQ(field->AssaultBaseData()->HitType(), eDamageCalcType::Physical);
  // The owner stays the attacker even though the power was taken from the guest.
  EXPECT_EQ(field->AssaultBaseData()->Attacker(), owner.get());
}

}  // namespace
